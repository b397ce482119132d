// Random keys and stick movements from the full start, into the plain game and the game with
// the coach at once: at every key read the coach has written only on blank cells of its own
// rows, and has changed nothing else, neither a cell nor a tone nor a pause nor the game.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "session/coach_table.hpp"
#include "support/coach_monkey.hpp"

namespace dw::test {
namespace {

TEST(CoachMonkey, TheCoachCoversOnlyBlankCellsOfItsRowsAndChangesNothingElse) {
    struct Case {
        std::uint64_t seed;
        bool joystick;
    };
    const Case cases[] = {{1, false}, {2, true}, {3, false}, {4, true}};
    std::uint64_t judged = 0, computerDeals = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        MonkeyOptions options;
        options.seed = c.seed;
        options.joystick = c.joystick;
        options.keys = 15000;
        const CoachMonkeyReport report = runCoachMonkey(options, sharedEngine());
        EXPECT_EQ(report.difference, "");
        EXPECT_EQ(report.plain.failure, "");
        EXPECT_EQ(report.coached.failure, "");
        EXPECT_EQ(report.coached.keysTyped, options.keys);
        EXPECT_EQ(report.readsCompared, report.coached.keyReads);
        EXPECT_GT(report.readsShowingTheCoach, 0u);
        EXPECT_EQ(report.plain.handsJudged, 0u);
        judged += report.coached.handsJudged;
        for (std::uint64_t n : report.coached.handsBySpeed[1]) computerDeals += n;
    }
    // The panel came up after played hands and beside the computer's play.
    EXPECT_GT(judged, 0u);
    EXPECT_GT(computerDeals, 0u);
}

// The comparison itself: what it lets the coach do to a cell and what it reports.
TEST(CoachMonkey, TheScreensDifferOnlyWhereTheCoachWritesOnABlankOfItsRows) {
    struct Write {
        int row, column;
        char glyph;
        int foreground = 1;
    };
    struct Case {
        std::string what;
        std::vector<Write> plain, coached;
        std::string reported;  // how the report starts; empty for none
    };
    const Case cases[] = {
        {"the same texts", {{3, 5, 'A'}, {21, 9, 'B'}}, {{3, 5, 'A'}, {21, 9, 'B'}}, ""},
        {"the coach writes on blanks of its rows", {}, {{21, 1, 'Y'}, {22, 80, 'Y'}, {24, 9, 'Y'}, {25, 2, 'Y'}}, ""},
        {"the coach blanks its rows in its own colours", {}, {{24, 30, ' ', 4}}, ""},
        {"a glyph off the coach's rows", {}, {{20, 5, 'X'}}, "row 20, column 5: off the coach's rows"},
        {"a colour off the coach's rows", {{23, 7, 'S'}}, {{23, 7, 'S', 4}}, "row 23, column 7: off the coach's rows"},
        {"a blank written over off the coach's rows", {{1, 80, 'A'}}, {{1, 80, ' '}}, "row 1, column 80: off"},
        {"a text of the game on a coach's row covered", {{24, 10, 'A'}}, {{24, 10, 'B'}},
         "row 24, column 10: the coach covers a cell in use"},
        {"the same glyph there in other colours", {{21, 36, 'S'}}, {{21, 36, 'S', 4}},
         "row 21, column 36: the coach covers a cell in use"},
        {"the first difference in reading order", {{22, 3, 'A'}}, {{22, 3, 'B'}, {19, 70, 'C'}},
         "row 19, column 70: off the coach's rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextScreen plain, coached;
        for (auto [screen, writes] : {std::pair{&plain, &c.plain}, std::pair{&coached, &c.coached}}) {
            for (const Write& write : *writes) {
                screen->setColor(write.foreground, 7);
                screen->printAt(write.row, write.column, std::string(1, write.glyph));
            }
        }
        const std::string difference = firstCellDifference(plain, coached);
        if (c.reported.empty()) {
            EXPECT_EQ(difference, "");
        } else {
            EXPECT_TRUE(difference.starts_with(c.reported)) << difference;
        }
    }
}

// Two runs that part: the read at which they do is reported, and neither waits for the other
// after it, whichever of them ends first or goes astray.
TEST(CoachMonkey, RunsThatPartAreReportedWhereTheyPartWithoutWaitingForEachOther) {
    struct Case {
        std::string what;
        std::uint64_t plainSeed, plainKeys, coachedSeed, coachedKeys;
        bool part;
        std::string reported;   // how the report starts, when it says more than that they part
        std::uint64_t keysAtMost;  // typed by either run before both stopped
    };
    const Case cases[] = {
        {"the same run twice", 7, 400, 7, 400, false, "", 400},
        {"the plain run is the shorter", 7, 200, 7, 400, true, "the plain run ended", 201},
        {"the coached run is the shorter", 7, 400, 7, 200, true, "the coached run ended", 201},
        {"other keys", 7, 400, 8, 400, true, "", 399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonkeyOptions plainOptions, coachedOptions;
        plainOptions.seed = c.plainSeed;
        plainOptions.keys = c.plainKeys;
        coachedOptions.seed = c.coachedSeed;
        coachedOptions.keys = c.coachedKeys;
        MonkeyRun plain(plainOptions), coached(coachedOptions);
        const CoachMonkeyReport report = runInLockstep(plain, coached);
        EXPECT_EQ(report.plain.failure, "");
        EXPECT_EQ(report.coached.failure, "");
        EXPECT_EQ(report.difference.empty(), !c.part) << report.difference;
        EXPECT_TRUE(report.difference.starts_with(c.reported)) << report.difference;
        EXPECT_LE(report.plain.keysTyped, c.keysAtMost);
        EXPECT_LE(report.coached.keysTyped, c.keysAtMost);
        if (!c.part) {
            EXPECT_EQ(report.readsCompared, report.plain.keyReads);
            EXPECT_EQ(report.readsShowingTheCoach, 0u);
        }
    }
}

}  // namespace
}  // namespace dw::test
