// The drill in the hand cycle: a drilled hand comes from its chart line and the row above the
// cards says which and how the learner has done on it; the third hand at random is the
// ordinary deal; the player's weak lines from the record come first; and the drill's row covers
// nothing and changes nothing else on the table.
#include <gtest/gtest.h>

#include "coach/chart_lines.hpp"
#include "learner/drill_text.hpp"
#include "session/dealt_hand.hpp"
#include "session/learner_table.hpp"

namespace dw::test {
namespace {

constexpr std::string_view lowPair = "6d 5c Jh 5d 2s | 2d 3d 4d 6h 7d";

std::string drillRow(const std::string& text) { return rowWith({{2, text}}); }

int lineOnTable(const Game& game) { return chartLineOfRow(game.advice.row); }

TEST(DrillInPlay, ADrilledHandComesFromItsLineAndTheRowAboveTheCardsSaysSo) {
    PlayTable table;
    switchDrillOn(table.game);
    switchRecordOn(table.game, table.pc);
    // With no record yet the drill deals the general lines: one draw for a drilled hand,
    // one for the first of its lines.
    const int line = sharedDrillDeck().generalLines().front();
    table.pc.random.script(0.0);
    table.pc.random.script(0.0);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    const DrillState& drill = table.game.learner.drill;
    EXPECT_EQ(drill.drilledLine, line);
    EXPECT_EQ(drill.drilledHand, table.game.table.hand);
    EXPECT_EQ(lineOnTable(table.game), line);
    expectTenDifferentCards(table.game.table.hand);
    EXPECT_EQ(table.text(3, 1, 80), drillRow("DRILL  chart line " + std::to_string(line) + ": your first hand of it"));
    EXPECT_EQ(table.foreground(3, 2), color::blue);

    // Judged, counted and paid like any hand; the row counts it at once.
    table.pressLater(" ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    // Once judged, the row gives the words of the line that decided the hand.
    EXPECT_EQ(table.text(3, 1, 80), drillRow(judgedDrillRowText(line, table.game.learner.tally.lines[line],
                                                                table.game.advice.row)));
    EXPECT_EQ(table.game.learner.tally.lines[line].hands, 1);
    EXPECT_EQ(table.game.stats.handsPlayed, 1);
    const RecordedHand hand = recordedHandAt(table.pc, 1);
    EXPECT_EQ(hand.kind, HandKind::Drill);
    EXPECT_EQ(hand.chartLine(), line);
}

// dealwise --drill 9,14: every hand from the lines named, one draw picking which; once the
// hand is judged the row gives that line's words.
TEST(DrillInPlay, NamedLinesAreDrilledEveryHand) {
    for (const double pick : {0.0, 0.75}) {
        SCOPED_TRACE(pick);
        PlayTable table;
        switchDrillOn(table.game);
        table.game.learner.drill.namedLines = {9, 14};
        switchRecordOn(table.game, table.pc);
        table.pc.random.script(pick);
        ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
        const int line = pick < 0.5 ? 9 : 14;
        EXPECT_EQ(lineOnTable(table.game), line);
        EXPECT_EQ(table.text(3, 1, 80), drillRow("DRILL  chart line " + std::to_string(line) + ": your first hand of it"));
        table.pressLater("p ");
        ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Draw), Entry::Draw);
        EXPECT_EQ(table.text(3, 1, 80), drillRow("DRILL  line " + std::to_string(line) + ", right 1 of 1: " +
                                                 chartRowClause(table.game.advice.row)));
    }
}

TEST(DrillInPlay, TheThirdHandAtRandomIsTheOrdinaryDeal) {
    PlayTable table;
    switchDrillOn(table.game);
    switchRecordOn(table.game, table.pc);
    table.pc.random.script(0.99);  // two in three are below 2/3
    table.scriptDeal(lowPair);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    EXPECT_EQ(table.game.table.hand, handOf(lowPair));
    EXPECT_EQ(table.text(3, 1, 80), drillRow("DRILL  this hand is dealt at random"));
    table.pressLater(" ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Draw), Entry::Draw);
    EXPECT_EQ(recordedHandAt(table.pc, 1).kind, HandKind::Fresh);
    EXPECT_EQ(table.text(3, 1, 80), drillRow("DRILL  this hand is dealt at random"));
}

TEST(DrillInPlay, TheLearnersWeakLineFromHisRecordIsDrilled) {
    PlayTable table;
    // Two low pairs thrown away in an earlier game.
    RecordedHand lowPairMiss;
    lowPairMiss.time = 1709500000;
    lowPairMiss.session = "earlier";
    lowPairMiss.cards = {makeCard(3, 6), makeCard(1, 5), makeCard(4, 11), makeCard(3, 5), makeCard(2, 2)};
    lowPairMiss.chartMistake = true;
    lowPairMiss.chartHeld = lowPairMiss.bestHeld = 0b01010;
    lowPairMiss.chartRow = 39;
    lowPairMiss.costMicros = 850000;
    table.pc.record.files["old.hands"] =
        std::string(recordHeader) + "\n" + handLine(lowPairMiss) + "\n" + handLine(lowPairMiss) + "\n";
    switchDrillOn(table.game);
    switchRecordOn(table.game, table.pc);
    ASSERT_EQ(table.game.learner.tally.lines[9].hands, 2);

    int drilled = 0, random = 0;
    for (int deal = 0; deal < 30; ++deal) {
        ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
        const DrillState& drill = table.game.learner.drill;
        if (drill.drilledLine != 0 && drill.drilledHand == table.game.table.hand) {
            ++drilled;
            EXPECT_EQ(drill.drilledLine, 9);
            EXPECT_EQ(lineOnTable(table.game), 9);
            EXPECT_EQ(table.text(3, 1, 80), drillRow("DRILL  chart line 9: right 0 of 2 times so far"));
        } else {
            ++random;
            EXPECT_EQ(table.text(3, 1, 80), drillRow("DRILL  this hand is dealt at random"));
        }
        expectTenDifferentCards(table.game.table.hand);
    }
    EXPECT_GT(drilled, random) << "about two in three";
    EXPECT_GT(random, 0);
}

// The same deal on two tables, one with the drill (its third at random, so the deal is the
// scripted one): every cell but the drill's row, every tone and every pause the same.
TEST(DrillInPlay, TheDrillsRowCoversNothingAndChangesNothingElse) {
    PlayTable plain, drilled;
    switchDrillOn(drilled.game);
    openTheRecord(drilled.game, drilled.pc.platform());
    drilled.pc.random.script(0.99);
    for (PlayTable* table : {&plain, &drilled}) {
        table->scriptDeal(lowPair);
        table->watch(3, 1, 80);
        ASSERT_EQ(table->runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
        table->pressLater(" ");  // a wrong play: the verdict blinks, the repeat prompt shows
        ASSERT_EQ(table->runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
        table->pressLater("x", 3.0);  // and a try-again
        ASSERT_EQ(table->step(Entry::Settle), Entry::Show);
        ASSERT_EQ(table->step(Entry::Show), Entry::HoldSelection);
    }
    EXPECT_EQ(plain.seen, std::vector<std::string>{std::string(80, ' ')}) << "the plain game leaves row 3 alone";
    EXPECT_EQ(drilled.text(3, 1, 80), drillRow("DRILL  this hand is dealt at random"));
    for (int row = 1; row <= TextScreen::rows; ++row) {
        if (row == 3) continue;
        for (int column = 1; column <= TextScreen::columns; ++column) {
            ASSERT_EQ(plain.pc.screen().cell(row, column), drilled.pc.screen().cell(row, column))
                << "row " << row << ", column " << column;
        }
    }
    EXPECT_EQ(plain.pc.screen().pen(), drilled.pc.screen().pen());
    EXPECT_EQ(plain.pc.speaker.tones, drilled.pc.speaker.tones);
    EXPECT_EQ(plain.pc.clock.now(), drilled.pc.clock.now());
}

TEST(DrillInPlay, TheComputersHandsAreNotDrilled) {
    PlayTable table(PlayMode::ComputerPlays);
    switchDrillOn(table.game);
    table.scriptDeal(lowPair);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::Draw), Entry::Draw);
    EXPECT_EQ(table.game.table.hand, handOf(lowPair));
    EXPECT_EQ(table.text(3, 1, 80), std::string(80, ' '));
}

}  // namespace
}  // namespace dw::test
