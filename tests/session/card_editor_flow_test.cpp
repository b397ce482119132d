// Dealing the player's own cards, from the options menu to the hand that comes back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "cards/shown_hand.hpp"
#include "session/options_fixture.hpp"

namespace dw::test {
namespace {

const TenCards interrupted = tenCards("Ac 7d 7h Js Kc 2d 3s 9h Qc 5d");

TEST(CardEditorFlow, SevenShowsTheHandAgainAndOpensTheEditorOnIt) {
    for (PlayMode mode : {PlayMode::YouPlay, PlayMode::ComputerPlays}) {
        SCOPED_TRACE(mode == PlayMode::YouPlay ? "you play" : "computer plays");
        HeadlessPc pc;
        greyScreen(pc);
        Game game;
        prepareForPlay(game, mode);
        dealOnTable(game, interrupted);
        const bool autoDeal = game.play.autoDeal;
        ScreenScript script;
        script.keys[Entry::OptionsMenu] = {"7"};
        pc.keys.maxVirtualSeconds = 60;  // the editor never looks idle on its first card
        const SessionEnd end = script.run(game, pc, Entry::OptionsMenu);

        EXPECT_EQ(end.lastEntry, Entry::CardEditor);
        EXPECT_EQ(script.visited, (std::vector<Entry>{Entry::OptionsMenu, Entry::Show, Entry::HoldSelection,
                                                      Entry::CardEditor}));
        EXPECT_EQ(game.play.playMode, PlayMode::YouPlay);
        EXPECT_EQ(game.play.autoDeal, autoDeal);
        EXPECT_TRUE(game.table.ownCardsPending);

        HeadlessPc reference;
        greyScreen(reference);
        Game painted = game;
        showHandCards(painted, reference.platform());
        for (int row = 4; row <= 9; ++row) EXPECT_EQ(pc.text(row, 13, 57), reference.text(row, 13, 57)) << row;
        EXPECT_EQ(pc.text(14, 20, 16), "TO CHANGE CARDS:");
        EXPECT_EQ(pc.text(10, 14, 6), "CHANGE");
        EXPECT_EQ(pc.text(11, 31, 15), std::string(15, ' ')) << "the menu is gone";
    }
}

// The completion deal is scripted to try the chosen cards and cards of the deal before
// first: every one of them must be passed over. Game history and the speed menu put the hand
// aside before 7 is chosen in the same visit: the chosen cards are still the ones played,
// and the interrupted hand comes back after them all the same.
TEST(CardEditorFlow, OwnHandIsPlayedUncountedWithFreshCardsThenTheInterruptedHandComesBack) {
    struct Case {
        const char* name;
        std::deque<std::string> optionsKeys;  // one string per visit of the options menu
        std::deque<std::string> historyKeys;
    };
    const Case cases[] = {
        {"7 at once", {"7"}, {}},
        {"game history first", {"1", "7"}, {"x"}},
        {"speed menu first", {"5\r7"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        Game game;
        prepareForPlay(game, PlayMode::YouPlay);
        const TenCards fresh = tenCards("4s 5s 6s 8c 9c 2h 3h 4h 5h 6h");  // the deal made for the restore
        const std::vector<int> replacements{cardFromText("Tc"), cardFromText("Td"), cardFromText("Ts"),
                                            cardFromText("Th"), cardFromText("Jc")};
        std::vector<int> script(interrupted.begin(), interrupted.end());
        for (const char* tried : {"8d", "Ac", "Js", "2d", "5d"}) script.push_back(cardFromText(tried));
        script.insert(script.end(), replacements.begin(), replacements.end());
        script.insert(script.end(), fresh.begin(), fresh.end());
        pc.random.scriptCards(script);

        ScreenScript screens;
        screens.keys[Entry::HoldSelection] = {"W", "", " "};
        screens.keys[Entry::OptionsMenu] = c.optionsKeys;
        screens.keys[Entry::GameHistory] = c.historyKeys;
        screens.keys[Entry::CardEditor] = {"cv\r"};  // the second card, 7d, becomes 8d
        screens.keys[Entry::Settle] = {" "};
        Hand ownHand;
        bool ownHandAsReplay = false;  // what makes the hold selection show its replay prompt
        screens.onEntry = [&](Entry e, const Game& g) {
            if (e == Entry::Draw) {
                ownHand = g.table.hand;
                ownHandAsReplay = g.play.previousHandMode || g.table.restoreHandPending;
            }
        };
        screens.stopBefore = [&](Entry e) { return e == Entry::HoldSelection && screens.visits(e) == 3 &&
                                                   screens.visits(Entry::NewHand) == 2; };
        screens.run(game, pc, Entry::NewHand);

        const TenCards own{cardFromText("Ac"), cardFromText("8d"), cardFromText("7h"), cardFromText("Js"),
                           cardFromText("Kc"), replacements[0], replacements[1], replacements[2],
                           replacements[3], replacements[4]};
        EXPECT_EQ(ownHand, handOf(own));
        EXPECT_TRUE(ownHandAsReplay);
        EXPECT_EQ(game.stats, SessionStats{}) << "neither counted nor paid, and no mistake";
        EXPECT_EQ(screens.visits(Entry::NewHand), 2);
        EXPECT_EQ(game.table.hand, handOf(interrupted)) << "the interrupted hand is back";
        EXPECT_FALSE(game.table.restoreHandPending);
        EXPECT_FALSE(game.table.ownCardsPending);
    }
}

// Without a normal hand between them every completion takes five more cards from a deck that
// is not rebuilt; after eight of them it cannot fill a ninth.
TEST(CardEditorFlow, OwnCardDealsInARowNeverRunTheDeckDryNorRepeatACard) {
    constexpr int rounds = 12;
    HeadlessPc pc;
    Game game;
    prepareForPlay(game, PlayMode::YouPlay);
    // Only one ace among the five: stepping the first card's suit never makes a duplicate.
    pc.random.scriptCards(std::vector<int>(interrupted.begin(), interrupted.end()));
    ScreenScript screens;
    auto& holdKeys = screens.keys[Entry::HoldSelection];
    holdKeys.push_back("W");
    for (int i = 0; i < rounds; ++i) {
        holdKeys.push_back("");   // hands straight over to the editor
        holdKeys.push_back("W");  // the own hand is on the table: back to the menu
        screens.keys[Entry::OptionsMenu].push_back("7");
        screens.keys[Entry::CardEditor].push_back(i % 4 == 1 ? "s\r" : "\r");
    }
    std::vector<int> availableBefore;
    std::vector<Hand> completed;
    screens.onEntry = [&](Entry e, const Game& g) {
        if (e == Entry::OwnCardsCompletion) availableBefore.push_back(g.table.deck.availableCount());
        if (e == Entry::Show && !screens.visited.empty() && screens.visited.size() >= 2 &&
            screens.visited[screens.visited.size() - 2] == Entry::OwnCardsCompletion) {
            completed.push_back(g.table.hand);
        }
    };
    pc.keys.maxVirtualSeconds = 3600;
    screens.run(game, pc, Entry::NewHand);

    ASSERT_EQ(static_cast<int>(completed.size()), rounds);
    EXPECT_LT(*std::min_element(availableBefore.begin(), availableBefore.end()), 5)
        << "the deck did run short of a deal";
    std::set<Card> replacementsSoFar;
    bool rebuilt = false;
    for (int i = 0; i < rounds; ++i) {
        SCOPED_TRACE(i + 1);
        const Hand& hand = completed[static_cast<std::size_t>(i)];
        EXPECT_TRUE(noCardTwice(hand)) << "no card twice, chosen or replacement";
        rebuilt = rebuilt || availableBefore[static_cast<std::size_t>(i)] < 5;
        for (int slot = 6; slot <= 10; ++slot) {
            // Until the deck is rebuilt, no replacement card comes out of it a second time.
            if (!rebuilt) {
                EXPECT_TRUE(replacementsSoFar.insert(hand.slot(slot)).second) << slot;
            }
        }
    }
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(cardText(completed.back().slot(1)), "Ah") << "three suit steps were played on the way";
    EXPECT_EQ(game.stats, SessionStats{});
}

// Esc in the editor, "no" to quitting, and Enter in the options menu: the game must not deal
// the half-edited cards (here holding the seven of hearts twice) as a normal hand.
TEST(CardEditorFlow, EscAbandonsTheEditingAndTheInterruptedHandComesBackWhole) {
    HeadlessPc pc;
    Game game;
    prepareForPlay(game, PlayMode::YouPlay);
    std::vector<int> script(interrupted.begin(), interrupted.end());
    const TenCards fresh = tenCards("4s 5s 6s 8c 9c 2h 3h 4h 5h 6h");
    script.insert(script.end(), fresh.begin(), fresh.end());
    pc.random.scriptCards(script);
    ScreenScript screens;
    screens.keys[Entry::HoldSelection] = {"W", ""};
    screens.keys[Entry::OptionsMenu] = {"7", "\r"};
    screens.keys[Entry::CardEditor] = {"cs\x1b"};  // 7d becomes 7h, like the third card
    screens.keys[Entry::ConfirmQuit] = {"N"};
    screens.stopBefore = [&](Entry e) { return e == Entry::HoldSelection && screens.visits(e) == 2 &&
                                               screens.visits(Entry::NewHand) == 2; };
    const SessionEnd end = screens.run(game, pc, Entry::NewHand);

    EXPECT_FALSE(end.exited);
    EXPECT_EQ(screens.visits(Entry::ConfirmQuit), 1);
    EXPECT_EQ(screens.visits(Entry::NewHand), 2);
    EXPECT_EQ(game.table.hand, handOf(interrupted));
    EXPECT_TRUE(noCardTwice(game.table.hand));
    EXPECT_FALSE(game.table.ownCardsPending);
    EXPECT_FALSE(game.play.previousHandMode) << "a normal hand again";
}

}  // namespace
}  // namespace dw::test
