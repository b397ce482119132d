// The totals on the play screen and on the Game History screen.
#include <gtest/gtest.h>

#include "presentation/status_line.hpp"
#include "session/play_table.hpp"

namespace dw::test {
namespace {

// Checks the three totals on row 23 of the play screen, the message for the hundredth hand, and
// the Game History screen. Each test writes its counts straight into the table's stats, so no hand
// has to be played. It then calls the drawing function, or runs one step of the state machine, and
// reads text and colours back from the screen. Waits are measured on the table's own clock, and
// the keys that end them are scheduled beforehand.
TEST(StatusLine, ShowsTheThreeTotalsInBlue) {
    struct Case {
        int hands, coins, mistakes;
        std::string_view hands_text, coins_text, mistakes_text;
    };
    // A number that is not negative has a blank where the minus sign would stand, so 0 follows the
    // equals sign after two blanks and -5 after one. The blank after the number belongs to the
    // text and is compared too.
    const Case cases[] = {
        {0, 0, 0, "HANDS PLAYED =  0 ", "COINS WON =  0 ", "MISTAKES =  0 "},
        {1, -5, 0, "HANDS PLAYED =  1 ", "COINS WON = -5 ", "MISTAKES =  0 "},
        {123, 4010, 17, "HANDS PLAYED =  123 ", "COINS WON =  4010 ", "MISTAKES =  17 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hands_text);
        // A new table for each case, so that no digits of an earlier, longer total can remain on
        // row 23.
        PlayTable table;
        table.game.stats.handsPlayed = c.hands;
        table.game.stats.coinsWon = c.coins;
        table.game.stats.mistakes = c.mistakes;
        drawStatusLine(table.game, table.pc.platform());
        EXPECT_EQ(table.text(23, 9, static_cast<int>(c.hands_text.size())), c.hands_text);
        EXPECT_EQ(table.text(23, 34, static_cast<int>(c.coins_text.size())), c.coins_text);
        EXPECT_EQ(table.text(23, 59, static_cast<int>(c.mistakes_text.size())), c.mistakes_text);
        EXPECT_EQ(table.foreground(23, 9), color::blue);
        EXPECT_EQ(table.foreground(23, 59), color::blue);
    }
}

TEST(StatusLine, TheMilestoneOnlyAtExactlyOneHundred) {
    struct Case {
        int hands;
        bool shown;
    };
    // 101 rules out a test for "at least 100", and 200 rules out one for every multiple of 100.
    const Case cases[] = {{99, false}, {100, true}, {101, false}, {200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hands);
        PlayTable table;
        table.game.stats.handsPlayed = c.hands;
        const std::string before = "earlier text on 11 ";
        // These 19 cells start one column before the message, which takes columns 32 to 47. The
        // old text therefore shows whether the erasing also reaches the blanks beside it.
        table.pc.screen().printAt(11, 31, before);
        // One second lies inside the two-second wait, so the key cuts it short.
        table.pc.keys.pressAt(1.0, 'k');
        table.pc.screen().setColor(color::blue, color::lightGrey);
        showHundredHands(table.game, table.pc.platform());
        EXPECT_EQ(table.tonesOf(1200), c.shown ? 10 : 0);
        // Erased afterwards with a blank on either side; untouched when not shown.
        EXPECT_EQ(table.text(11, 31, 19), c.shown ? std::string(19, ' ') : before);
        // The wait is two seconds, ended early by the key, which stays queued.
        if (c.shown) {
            EXPECT_GE(table.pc.clock.now(), 1.0);
            EXPECT_LT(table.pc.clock.now(), 1.1);
            EXPECT_EQ(table.pc.platform().readKey(), 'k');
        } else {
            EXPECT_LT(table.pc.clock.now(), 0.01);
        }
    }
}

// The message is erased before showHundredHands returns, so it can be seen only by breaking off
// the run with StopRun.
TEST(StatusLine, TheMilestoneStandsDuringItsWait) {
    PlayTable table;
    table.game.stats.handsPlayed = 100;
    table.pc.screen().setColor(color::blue, color::lightGrey);
    // The wait is the only key read: stop the run inside it.
    table.pc.keys.stopWhen = [] { return true; };
    EXPECT_THROW(showHundredHands(table.game, table.pc.platform()), StopRun);
    EXPECT_EQ(table.text(11, 32, 16), "100 HANDS PLAYED");
    EXPECT_EQ(table.foreground(11, 32), color::blue);
    // The run broke off no earlier than two seconds in, with the message still on the screen.
    EXPECT_GE(table.pc.clock.now(), 2.0);
}

TEST(GameHistory, ListsEveryCountAndTheTotals) {
    PlayTable table;
    SessionStats& stats = table.game.stats;
    stats.handsPlayed = 66;
    stats.coinsWon = -150;
    stats.mistakes = 4;
    // Eleven different numbers, so a line that shows its neighbour's count fails. The slots follow
    // the order of the screen: counts[2] is 3 and appears at 4 OF A KIND, counts[3] is 4 and
    // appears at FULL HOUSE.
    for (int i = 0; i < 11; ++i) stats.history.counts[static_cast<std::size_t>(i)] = i + 1;
    table.pc.keys.pressAt(3, 'z');
    EXPECT_EQ(table.step(Entry::GameHistory), Entry::OptionsMenu);

    EXPECT_EQ(table.text(6, 25, 30), "         Game History         ");
    EXPECT_EQ(table.foreground(6, 25), color::red);
    struct Line {
        int row, column;
        std::string_view text;
    };
    // The first six categories run down from column 19 and the other five from column 45. The
    // totals stand on row 20 here, because row 23 holds the prompt.
    const Line lines[] = {
        {12, 19, "ROYAL FLUSH =  1 "}, {13, 19, "STRT FLUSH  =  2 "}, {14, 19, "4 OF A KIND =  3 "},
        {15, 19, "FULL HOUSE  =  4 "}, {16, 19, "FLUSH       =  5 "}, {17, 19, "STRAIGHT    =  6 "},
        {12, 45, "3 OF A KIND =  7 "}, {13, 45, "TWO PAIR    =  8 "}, {14, 45, "HIGH PAIR   =  9 "},
        {15, 45, "LOW PAIR    =  10 "}, {16, 45, "NOTHING     =  11 "},
        {20, 12, "HANDS PLAYED =  66 "}, {20, 35, "COINS WON = -150 "}, {20, 56, "MISTAKES =  4 "},
        {23, 9, "Press any key to continue"},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        EXPECT_EQ(table.text(line.row, line.column, static_cast<int>(line.text.size())), line.text);
        EXPECT_EQ(table.foreground(line.row, line.column), color::blue);
    }
    // The clock was kept up while it waited, and the key was taken.
    EXPECT_EQ(table.text(1, 74, 5), "12:00");
    EXPECT_GE(table.pc.clock.now(), 3.0);
    EXPECT_FALSE(table.pc.platform().readKey().has_value());
}

TEST(GameHistory, TheCategoriesLandInTheirOwnLines) {
    // A full house and a four of a kind change places between the classification's order
    // and the screen's.
    PlayTable table;
    // Set by category here, not by slot as in the test above, so this checks that count() finds
    // the slot belonging to each line. Mixing up the two orders would show 5 at 4 OF A KIND and 9
    // at FULL HOUSE.
    table.game.stats.history.count(HandCategory::FullHouse) = 5;
    table.game.stats.history.count(HandCategory::FourOfAKind) = 9;
    table.game.stats.history.count(HandCategory::Nothing) = 3;
    table.typeNow("z");
    table.step(Entry::GameHistory);
    EXPECT_EQ(table.text(14, 19, 17), "4 OF A KIND =  9 ");
    EXPECT_EQ(table.text(15, 19, 17), "FULL HOUSE  =  5 ");
    EXPECT_EQ(table.text(16, 45, 17), "NOTHING     =  3 ");
}

}  // namespace
}  // namespace dw::test
