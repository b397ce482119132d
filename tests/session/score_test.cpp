// Scoring the final hand: label, counters, coins and sounds, and the hands that count nothing.
#include <gtest/gtest.h>

#include "cards/pay_table.hpp"
#include "session/play_table.hpp"

namespace dw::test {
namespace {

// The tests tell the sounds apart by pitch: tonesOf counts the tones played at one frequency, so
// coins and buzzes can be counted separately from the same run.
constexpr int coinHertz = 200;
constexpr int buzzHertz = 70;

// The final five cards stand on the table; nothing is drawn, so scoring sees them as they are.
void layFinalHand(PlayTable& table, std::string_view five) {
    // The last five cards are filler for the replacement slots. They may repeat a card of the
    // hand, as 2c does for "Ah 2c 3d 4s 5h", because with every card held none of them reaches the
    // table.
    table.lay(std::string(five) + " 2c 3c 4c 5c 6c");
    // The draw takes its discards from correctPlay, so the holds have to be set there before the
    // Draw step runs.
    table.game.advice.correctPlay = holdAll;
}

// One Draw step both draws and scores, then hands over to Settle. Each case gets a new table, so
// every counter starts from zero and the expected values are those of a single hand.
TEST(ScoreHand, LabelsPaysAndCountsEveryCategory) {
    struct Case {
        std::string_view hand;
        HandCategory category;
        std::string_view label;
        // The net change, with five coins already taken off: a losing hand counts -5 and a high
        // pair 0.
        int coins;
        // For a paying hand this is the net change plus five, so two pair at 5 coins sounds 10
        // tones. The straight flush is the exception: 245 + 5 would be 250, but the sound stops at
        // 200.
        int coinTones;
        bool buzz;
    };
    const Case cases[] = {
        // straights: ace low, ace high, and no wrap-around
        {"Ah 2c 3d 4s 5h", HandCategory::Straight, "  STRAIGHT   ", 15, 20, false},
        {"Th Jc Qd Ks Ah", HandCategory::Straight, "  STRAIGHT   ", 15, 20, false},
        {"Qc Kd Ah 2s 3c", HandCategory::Nothing, "   NOTHING   ", -5, 0, true},
        // suited
        {"Ad 2d 3d 4d 5d", HandCategory::StraightFlush, " STRT. FLUSH ", 245, 200, false},
        {"Qc Kc Ac 2c 3c", HandCategory::Flush, "    FLUSH    ", 25, 30, false},
        // pairs: tens are low, jacks and aces high
        {"Tc Td 2s 5h 8c", HandCategory::LowPair, "   LOW PAIR  ", -5, 0, true},
        {"Jc Jd 2s 5h 8c", HandCategory::HighPair, "  HIGH PAIR  ", 0, 5, false},
        {"9c Ad 2s Ah 8c", HandCategory::HighPair, "  HIGH PAIR  ", 0, 5, false},
        {"Jc Jd 4s 4h 9c", HandCategory::TwoPair, "   2 PAIR    ", 5, 10, false},
        // three of a kind lowest, middle and highest in the sorted values
        {"3c 3d 3s 8h Kc", HandCategory::ThreeOfAKind, " 3 OF A KIND ", 10, 15, false},
        {"2c 8d 8s 8h Kc", HandCategory::ThreeOfAKind, " 3 OF A KIND ", 10, 15, false},
        {"2c 5d Ks Kh Kc", HandCategory::ThreeOfAKind, " 3 OF A KIND ", 10, 15, false},
        // full houses and fours either way round
        {"3c 3d 3s Kh Kc", HandCategory::FullHouse, " FULL  HOUSE ", 40, 45, false},
        {"3c 3d Ks Kh Kc", HandCategory::FullHouse, " FULL  HOUSE ", 40, 45, false},
        {"3c 3d 3s 3h Kc", HandCategory::FourOfAKind, " 4 OF A KIND ", 120, 125, false},
        {"2c Kd Ks Kh Kc", HandCategory::FourOfAKind, " 4 OF A KIND ", 120, 125, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        PlayTable table;
        layFinalHand(table, c.hand);
        EXPECT_EQ(table.step(Entry::Draw), Entry::Settle);
        // The label fills a field 13 columns wide, so the expected texts carry their padding and
        // must all be 13 characters long.
        EXPECT_EQ(table.text(13, 35, 13), c.label);
        EXPECT_EQ(table.foreground(13, 35), color::blue);
        const SessionStats& stats = table.game.stats;
        EXPECT_EQ(stats.handsPlayed, 1);
        EXPECT_EQ(stats.coinsWon, c.coins);
        EXPECT_EQ(stats.history.count(c.category), 1);
        // Together with the count of 1 for the expected category, a total of 1 shows that the hand
        // was not counted under a second category as well.
        EXPECT_EQ(stats.history.total(), 1);
        EXPECT_EQ(table.tonesOf(coinHertz), c.coinTones);
        EXPECT_EQ(table.tonesOf(buzzHertz), c.buzz ? 1 : 0);
    }
}

// Two hands are scored on the same table to show that coinsWon is a running total: -5 for nothing,
// then 0 for the high pair, leaves -5. Had the second result replaced the first, it would read 0.
TEST(ScoreHand, CoinsWonFollowsEachScoredHand) {
    PlayTable table;
        layFinalHand(table, "Qc Kd Ah 2s 3c");
    table.step(Entry::Draw);
    EXPECT_EQ(table.game.stats.coinsWon, -5);
    EXPECT_EQ(table.game.stats.handsPlayed, 1);
    layFinalHand(table, "Jc Jd 2s 5h 8c");
    table.step(Entry::Draw);
    EXPECT_EQ(table.game.stats.coinsWon, -5);
    EXPECT_EQ(table.game.stats.handsPlayed, 2);
}

// A hand that is replayed or tried again must not count twice. Either flag alone is enough to
// suppress label, counters and sound, but only restoreHandPending brings the one-second wait, with
// or without tryAgainMode.
TEST(ScoreHand, ReplaysAndTryAgainsChangeNothing) {
    struct Case {
        std::string_view what;
        bool restoreHandPending;
        bool tryAgainMode;
        double atLeast;  // virtual seconds the scoring takes
        double below;
    };
    const Case cases[] = {
        {"replayed hand waits a second", true, false, 1.0, 1.1},
        {"own cards (also pending) wait a second", true, true, 1.0, 1.1},
        {"try again settles at once", false, true, 0.0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        // Four aces would normally add 120 coins and sound 125 tones, so any scoring that slipped
        // through would show clearly.
        layFinalHand(table, "Ac Ad As Ah Kc");
        table.game.table.restoreHandPending = c.restoreHandPending;
        table.game.play.tryAgainMode = c.tryAgainMode;
        // Taken after the set-up and compared as a whole, so a change to any counter or to the
        // history is caught.
        const SessionStats before = table.game.stats;
        const double start = table.pc.clock.now();
        EXPECT_EQ(table.step(Entry::Draw), Entry::Settle);
        const double took = table.pc.clock.now() - start;
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
        EXPECT_EQ(table.game.stats, before);
        EXPECT_EQ(table.text(13, 35, 13), std::string(13, ' '));
        EXPECT_EQ(table.audibleTones(), 0);
    }
}

// The replay's wait would last a full second. The key at 0.3 ends it early but is not consumed, so
// the next reader still gets it.
TEST(ScoreHand, AKeyCutsTheReplaysWaitAndStaysQueued) {
    PlayTable table;
        layFinalHand(table, "Ac Ad As Ah Kc");
    table.game.table.restoreHandPending = true;
    table.pc.keys.pressAt(0.3, 'q');
    table.step(Entry::Draw);
    EXPECT_LT(table.pc.clock.now(), 0.35);
    EXPECT_EQ(table.pc.platform().readKey(), 'q');
}

// The buzz depends on the sound level, while the coins also depend on the speed: at speed 9 a two
// pair is silent even with the level at All, but a loss still buzzes.
TEST(ScoreHand, SoundLevelsAndTopSpeed) {
    struct Case {
        std::string_view what;
        SoundLevel level;
        int speed;
        std::string_view hand;
        int coinTones;
        int buzzes;
    };
    const Case cases[] = {
        {"off: a win is silent", SoundLevel::Off, 5, "Jc Jd 4s 4h 9c", 0, 0},
        {"off: a loss is silent", SoundLevel::Off, 5, "Qc Kd Ah 2s 3c", 0, 0},
        {"some: coins", SoundLevel::Some, 5, "Jc Jd 4s 4h 9c", 10, 0},
        {"some: buzz", SoundLevel::Some, 5, "Qc Kd Ah 2s 3c", 0, 1},
        {"speed 9 with sound back on: no coins", SoundLevel::All, 9, "Jc Jd 4s 4h 9c", 0, 0},
        {"speed 9 with sound back on: the buzz", SoundLevel::All, 9, "Qc Kd Ah 2s 3c", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        layFinalHand(table, c.hand);
        setSpeed(table.game, c.speed);
        // Set after setSpeed so that the case's own level stands. Choosing speed 9 in the speed
        // menu, for one, leaves the sound Off.
        table.game.pacing.soundLevel = c.level;
        table.step(Entry::Draw);
        EXPECT_EQ(table.tonesOf(coinHertz), c.coinTones);
        EXPECT_EQ(table.tonesOf(buzzHertz), c.buzzes);
    }
}

// In the mask a 1 marks a card to replace and a 0 a card to keep. With {0, 1, 0, 1, 0}, position 2
// takes slot 6 (Ac) and position 4 takes slot 7 (Kc), so replacements are used up in order and
// never skipped to match a position.
TEST(DrawCards, DiscardsTakeTheReplacementSlotsLeftToRight) {
    struct Case {
        HoldMask mask;
        std::string_view finalHand;
        // The slot last taken: 5 when nothing is replaced, 10 when all five are.
        int lastSlot;
    };
    // Shown: 2c 7d 9s Jh 4c; replacements: Ac Kc Qc 8h 8s
    const Case cases[] = {
        {{0, 1, 0, 1, 0}, "2c Ac 9s Kc 4c", 7},
        {{1, 1, 1, 1, 1}, "Ac Kc Qc 8h 8s", 10},
        {{0, 0, 0, 0, 0}, "2c 7d 9s Jh 4c", 5},
        {{0, 0, 0, 0, 1}, "2c 7d 9s Jh Ac", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finalHand);
        PlayTable table;
        table.lay("2c 7d 9s Jh 4c | Ac Kc Qc 8h 8s");
        table.game.advice.correctPlay = c.mask;
        const double start = table.pc.clock.now();
        table.step(Entry::Draw);
        const ShownHand want = shownHand(c.finalHand);
        EXPECT_EQ(table.game.table.shownValues, want.values);
        EXPECT_EQ(table.game.table.shownSuits, want.suits);
        EXPECT_EQ(table.game.table.nextReplacement, c.lastSlot);
        // The hand keeps the cards first dealt, so it can be played again.
        EXPECT_EQ(table.game.table.hand, handOf("2c 7d 9s Jh 4c | Ac Kc Qc 8h 8s"));
        // Each replaced card: a pause, then the painter's two pauses and its click.
        const int replaced = c.lastSlot - 5;
        // The 600 hertz click sounds once for each card painted, so its count must match the
        // number of slots used.
        EXPECT_EQ(table.tonesOf(600), replaced);
        if (replaced > 0) {
            // Two replaced cards, for example, need at least 2 * 3 * 0.351 = 2.106 virtual
            // seconds. Only a lower bound is checked, because the same step goes on to score the
            // hand.
            EXPECT_GE(table.pc.clock.now() - start, replaced * 3 * 0.351);
        }
    }
}

// A ten is used because its label takes two columns where the old 2 took one. The card's left edge
// is column 13, so the upper label starts at column 14 and the lower one ends at column 19, just
// inside the right edge.
TEST(DrawCards, PaintsTheNewCardOverTheOld) {
    PlayTable table;
    table.lay("2c 7d 9s Jh 4c | Th Kc Qc 8h 8s");
    table.game.advice.correctPlay = {1, 0, 0, 0, 0};
    table.step(Entry::Draw);
    // The ten of hearts at position 1: red corner marks, black frame.
    EXPECT_EQ(table.text(5, 14, 2), "10");
    EXPECT_EQ(table.foreground(5, 14), color::red);
    EXPECT_EQ(table.foreground(4, 13), color::black);
    EXPECT_EQ(table.text(8, 18, 2), "10");
}

}  // namespace
}  // namespace dw::test
