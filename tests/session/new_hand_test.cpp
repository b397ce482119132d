/*
 * Drives the NewHand and Show entries on a headless PC with scripted cards, then checks the
 * screen, the tones and the game state they leave. NewHand comes first: it deals ten cards and
 * returns Show, after which the first five are on the screen and in shownValues and shownSuits.
 * Tests that loop over cases build a new PC and game on each pass, so no text, tone or card
 * carries over. Cards are numbers 1 to 52, thirteen to a suit in the order clubs, spades,
 * diamonds, hearts, with the ace as 1 and the king as 13.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advisor/chart.hpp"
#include "platform/headless/headless_pc.hpp"
#include "presentation/card_painter.hpp"
#include "presentation/styles.hpp"
#include "session/entry_points.hpp"
#include "support/scripted_session.hpp"
#include "session/dealt_hand.hpp"

namespace dw::test {
namespace {

// Frequency expected between the notes of the fanfare. A rest is an entry of its own in the tone
// list, so three notes make six tones.
constexpr int rest = 30000;

// Gives each test its own PC and a game ready in you play mode. SetUp sets the drawing colours
// without clearing the screen, so a test that depends on the old contents has to clear it itself.
struct NewHandTest : testing::Test {
    HeadlessPc pc;
    Game game;
    void SetUp() override {
        prepareForPlay(game, PlayMode::YouPlay);
        pc.screen().setColor(color::black, color::lightGrey);
    }
    // Runs a single entry and hands back the one that should follow. The follower is not run until
    // the test asks for it.
    Entry step(Entry entry) { return runEntry(entry, game, pc.platform()); }
};

// ---- the table screen ---------------------------------------------------------------------------

TEST(NewHand, TheTableAfterTheDealAndTheShow) {
    // Numbers are printed with a place for the sign in front and a blank behind. So 17 gives two
    // spaces after the equals sign, while -5 puts its minus in the sign place and gives one.
    struct Case {
        PlayMode mode;
        int handsPlayed, coinsWon, mistakes;
        std::string hands, coins, mistakeText;
        Entry afterShow;
    };
    const Case cases[] = {
        {PlayMode::YouPlay, 0, 0, 0, "HANDS PLAYED =  0 ", "COINS WON =  0 ", "MISTAKES =  0 ", Entry::HoldSelection},
        {PlayMode::ComputerPlays, 17, -5, 3, "HANDS PLAYED =  17 ", "COINS WON = -5 ", "MISTAKES =  3 ",
         Entry::ComputerPlays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode == PlayMode::YouPlay ? "you play" : "computer plays");
        HeadlessPc pc;
        Game game;
        prepareForPlay(game, c.mode);
        game.stats.handsPlayed = c.handsPlayed;
        game.stats.coinsWon = c.coinsWon;
        game.stats.mistakes = c.mistakes;
        pc.screen().setColor(color::blue, color::lightGrey);
        // Without a clear at the start of the deal these 30 characters would still stand in row 13
        // when it is read below.
        pc.screen().printAt(13, 18, "left over from the hand before");
        // Ace of clubs, ten of hearts, seven of diamonds, king of spades, two of spades.
        pc.random.scriptCards({1, 49, 33, 26, 15, 2, 3, 4, 5, 6});

        // The order matters, since Show presents the cards that NewHand put into the slots. The
        // mode then decides whether the player or the computer chooses the holds.
        EXPECT_EQ(runEntry(Entry::NewHand, game, pc.platform()), Entry::Show);
        EXPECT_EQ(runEntry(Entry::Show, game, pc.platform()), c.afterShow);

        const TextScreen& screen = pc.screen();
        EXPECT_EQ(pc.text(13, 18, 30), std::string(30, ' ')) << "the deal starts on a cleared screen";
        EXPECT_EQ(pc.text(1, 74, 5), "12:00");
        EXPECT_EQ(pc.text(2, 31, 20), "JACKPOT = 4000 COINS");
        // The jackpot text is 20 characters long, so it covers columns 31 to 50, and its blanks
        // must be red as well.
        for (int column = 31; column < 51; ++column) EXPECT_EQ(screen.cell(2, column).foreground, color::red);
        EXPECT_EQ(pc.text(23, 9, static_cast<int>(c.hands.size())), c.hands);
        EXPECT_EQ(pc.text(23, 34, static_cast<int>(c.coins.size())), c.coins);
        EXPECT_EQ(pc.text(23, 59, static_cast<int>(c.mistakeText.size())), c.mistakeText);
        EXPECT_EQ(screen.cell(23, 9).foreground, color::blue);
        EXPECT_EQ(screen.cell(23, 59).foreground, color::blue);
        if (c.mode == PlayMode::ComputerPlays) {
            EXPECT_EQ(pc.text(16, 24, 35), "PRESS THE SPACEBAR FOR OPTIONS MENU");
            EXPECT_EQ(screen.cell(16, 24).foreground, color::blue);
        } else {
            EXPECT_EQ(screen.rowText(16), std::string(80, ' '));
        }

        // Labels and colours by position for the five scripted cards. Hearts and diamonds are red,
        // which here means the ten and the seven.
        const std::string upper[] = {"A", "10", "7", "K", "2"};
        const bool red[] = {false, true, true, false, false};
        for (int position = 1; position <= 5; ++position) {
            SCOPED_TRACE(position);
            const int left = cardLeftColumn(position);
            // The corner of the frame is in row 4 at the card's left column, and the value label
            // is one row down and one column in. The ten needs two columns, hence the length taken
            // from the label.
            EXPECT_EQ(pc.text(4, left, 1), "\xDA");
            EXPECT_EQ(pc.text(5, left + 1, static_cast<int>(upper[position - 1].size())), upper[position - 1]);
            EXPECT_EQ(screen.cell(5, left + 1).foreground, red[position - 1] ? color::red : color::black);
        }
        // Card 49 is 3 * 13 + 10, so value 10 in suit 4; card 26 is the last of the second suit,
        // so value 13 in suit 2.
        EXPECT_EQ(game.table.shownValues, (FiveValues{1, 10, 7, 13, 2}));
        EXPECT_EQ(game.table.shownSuits, (FiveSuits{1, 4, 3, 2, 2}));
        // Advised before the holds are asked for. No pair, no three of a suit, no run of
        // four: the unsuited ace and king (row 70) are held, the ten, seven and two go.
        EXPECT_EQ(game.advice.row, 70);
        // In the mask 1 means discard and 0 means hold: positions 1 and 4, the ace and the king,
        // stay.
        EXPECT_EQ(game.advice.correctPlay, (HoldMask{0, 1, 1, 0, 1}));
        const Advice advice = adviseHand(game.table.shownValues, game.table.shownSuits);
        EXPECT_EQ(game.advice, advice) << "the advice for the five cards shown";
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.cell(row, 1).background, color::lightGrey);
    }
}

TEST_F(NewHandTest, TheTableIsGreyEvenOnAScreenThatWasNot) {
    // Overrides the colours from SetUp and paints every cell black behind, so any grey found later
    // must come from NewHand.
    pc.screen().setColor(color::lightGrey, color::black);  // the screen as the PC powers up
    pc.screen().clear();
    step(Entry::NewHand);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            // ASSERT stops at the first wrong cell; a screen left black would otherwise report
            // 2000 failures.
            ASSERT_EQ(pc.screen().cell(row, column).background, color::lightGrey) << row << "," << column;
        }
    }
}

// Full sound gives six fanfare tones plus two for each of the five cards, 16 in all. The level
// Some is as silent here as Off.
TEST(NewHand, TheFanfareComesWithTheDealAndAClickWithEachCard) {
    struct Case {
        SoundLevel level;
        std::size_t tones;
    };
    for (const Case& c : {Case{SoundLevel::All, 6 + 5 * 2}, Case{SoundLevel::Some, 0}, Case{SoundLevel::Off, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        HeadlessPc pc;
        Game game;
        prepareForPlay(game, PlayMode::YouPlay);
        game.pacing.soundLevel = c.level;
        runEntry(Entry::NewHand, game, pc.platform());
        // Taken between the two entries, this count tells the fanfare of the deal from the clicks
        // of the show.
        const std::size_t afterDeal = pc.speaker.tones.size();
        runEntry(Entry::Show, game, pc.platform());
        ASSERT_EQ(pc.speaker.tones.size(), c.tones);
        // The silent levels leave the tone list empty, so the indexed checks below must not be
        // reached for them.
        if (c.level != SoundLevel::All) continue;
        EXPECT_EQ(afterDeal, 6u) << "the fanfare before any card is shown";
        const int want[] = {500, rest, 600, rest, 800, rest};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(pc.speaker.tones[static_cast<std::size_t>(i)].hertz, want[i]);
        // Each click is a pair of tones, and the step of 2 looks at the first of each pair.
        for (std::size_t i = 6; i < c.tones; i += 2) EXPECT_EQ(pc.speaker.tones[i].hertz, 600);
    }
}

TEST(NewHand, TheHundredthHandIsCelebratedBeforeTheDealOnlyAtExactlyOneHundred) {
    // 99 and 101 test both sides of the limit, and 200 shows that later multiples of a hundred get
    // no celebration.
    for (int played : {99, 100, 101, 200}) {
        SCOPED_TRACE(played);
        HeadlessPc pc;
        Game game;
        prepareForPlay(game, PlayMode::YouPlay);
        game.stats.handsPlayed = played;
        runEntry(Entry::NewHand, game, pc.platform());
        const auto& tones = pc.speaker.tones;
        // The celebration is ten pairs of tones, each starting with 1200. With the six of the
        // fanfare that makes 26 tones at hand 100 and 6 otherwise, and the fanfare starts at index
        // beeps.
        const std::size_t beeps = played == 100 ? 20 : 0;
        ASSERT_EQ(tones.size(), beeps + 6);
        for (std::size_t i = 0; i < beeps; i += 2) EXPECT_EQ(tones[i].hertz, 1200);
        EXPECT_EQ(tones[beeps].hertz, 500) << "then the deal fanfare";
        EXPECT_EQ(pc.text(11, 31, 20), std::string(20, ' ')) << "the message is gone by the deal";
    }
}

// ---- dealing ---------------------------------------------------------------------------------------

TEST_F(NewHandTest, CardsFillTheSlotsInOrderAndNoneComesTwice) {
    // Cards already dealt are drawn again and again; each is passed over.
    pc.random.scriptCards({3, 3, 9, 3, 12, 40, 9, 41, 52, 1, 2, 14, 3, 20});
    step(Entry::NewHand);
    // Fourteen draws give ten cards: the second, fourth, seventh and thirteenth repeat a 3 or a 9
    // and fill no slot. The deck then has 52 - 10 = 42 cards left.
    EXPECT_EQ(game.table.hand, handOf({3, 9, 12, 40, 41, 52, 1, 2, 14, 20}));
    EXPECT_EQ(game.table.deck.availableCount(), 42);
    for (Card card : game.table.hand.slots) EXPECT_FALSE(game.table.deck.available(card));
    step(Entry::Show);
    EXPECT_EQ(game.table.shownValues, (FiveValues{3, 9, 12, 1, 2}));
    EXPECT_EQ(game.table.shownSuits, (FiveSuits{1, 1, 1, 4, 4}));
}

TEST_F(NewHandTest, EveryDealOfALongRunHasTenDifferentCardsFromAFreshDeck) {
    game.pacing.soundLevel = SoundLevel::Off;
    // A fixed seed makes the 300 deals the same on every run, so a failing hand number can be
    // reproduced.
    pc.random.reseed(7);
    for (int hand = 0; hand < 300; ++hand) {
        SCOPED_TRACE(hand);
        step(Entry::NewHand);
        expectTenDifferentCards(game.table.hand);
        // One game serves all the deals. If the deck were not rebuilt, the second hand would leave
        // 32 cards and the sixth would find only two.
        ASSERT_EQ(game.table.deck.availableCount(), 42) << "the deck is rebuilt for every new hand";
    }
}

// NewHand saves the outgoing hand as the previous one, but early in a session it overwrites that
// with the new deal. The limit depends on the mode: zero hands played in you play, zero or one
// when the computer plays.
TEST(NewHand, WhileNoHandHasBeenPlayedThePreviousHandIsTheOneJustDealt) {
    struct Case {
        PlayMode mode;
        int handsPlayed;
        bool copied;
    };
    const Case cases[] = {
        {PlayMode::YouPlay, 0, true},       {PlayMode::YouPlay, 1, false},
        {PlayMode::ComputerPlays, 0, true}, {PlayMode::ComputerPlays, 1, true},
        {PlayMode::ComputerPlays, 2, false}, {PlayMode::YouPlay, 40, false},
    };
    const Hand before = handOf({40, 41, 42, 43, 44, 45, 46, 47, 48, 49});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode == PlayMode::YouPlay ? "you play, " : "computer plays, ") +
                     std::to_string(c.handsPlayed) + " played");
        HeadlessPc pc;
        Game game;
        prepareForPlay(game, c.mode);
        game.stats.handsPlayed = c.handsPlayed;
        game.table.hand = before;
        pc.random.scriptCards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        runEntry(Entry::NewHand, game, pc.platform());
        EXPECT_EQ(game.table.hand, handOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(game.table.previousHand, c.copied ? game.table.hand : before);
    }
}

// Pins the order inside NewHand: save the old hand, deal ten new cards, make the early copy, then
// restore. On a first hand with a restore pending, previousHand therefore holds the fresh deal
// although the table shows the hand put aside.
TEST(NewHand, APutAsideHandReplacesTheFreshDealWithItsOwnReplacementCards) {
    struct Case {
        const char* name;
        bool pending;
        int handsPlayed;
        bool restored;
        bool previousIsFreshDeal;  // the first-hands copy is made before the restore
    };
    const Case cases[] = {
        {"pending: the hand comes back", true, 3, true, false},
        {"pending on the first hand", true, 0, true, true},
        {"not pending: the fresh deal stands", false, 3, false, false},
    };
    // Cards 13, 26, 39 and 52 are the four kings and 12 is a queen, so Show must give the values
    // 13, 13, 13, 13, 12. Slots 6 to 10 are the replacements and have to come back too.
    const Hand aside = handOf({13, 26, 39, 52, 12, 25, 38, 51, 11, 24});
    const Hand before = handOf({40, 41, 42, 43, 44, 45, 46, 47, 48, 49});
    const Hand fresh = handOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        Game game;
        prepareForPlay(game, PlayMode::YouPlay);
        game.stats.handsPlayed = c.handsPlayed;
        game.table.hand = before;
        game.table.putAsideHand = aside;
        game.table.restoreHandPending = c.pending;
        pc.random.scriptCards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        runEntry(Entry::NewHand, game, pc.platform());
        EXPECT_GE(pc.random.drawn(), 10u) << "a full fresh deal is made first";
        EXPECT_EQ(game.table.hand, c.restored ? aside : fresh);
        EXPECT_FALSE(game.table.restoreHandPending);
        EXPECT_EQ(game.table.previousHand, c.previousIsFreshDeal ? fresh : before);
        runEntry(Entry::Show, game, pc.platform());
        EXPECT_EQ(game.table.shownValues, c.restored ? (FiveValues{13, 13, 13, 13, 12}) : (FiveValues{1, 2, 3, 4, 5}));
    }
}

// Both flags belong to the hand that is over. Left set, they would make the new hand count as a
// replay or as already misplayed.
TEST_F(NewHandTest, EveryNewHandEndsAReplayAndForgetsAWrongPlay) {
    game.play.previousHandMode = true;
    game.play.wrongPlay = true;
    step(Entry::NewHand);
    EXPECT_FALSE(game.play.previousHandMode);
    EXPECT_FALSE(game.play.wrongPlay);
}

}  // namespace
}  // namespace dw::test
