// Reading the record back: the files of several games merged into the order the hands were
// played, a torn last line skipped with a warning, and anything not ours found and named.
#include "learner/record_reading.hpp"

#include <gtest/gtest.h>

#include "learner/record_fixture.hpp"

namespace dw::test {
namespace {

const std::string header(recordHeader);

std::string at(const std::string& time, const std::string& session) {
    return handText(time, session, "fresh", "6d 5c Jh 5d 2s", "DHDHD", "DHDHD", 39, "DHDHD", "0.000000");
}

TEST(RecordReading, TwoGamesFilesAreMergedByTime) {
    LearnerRecord record;
    // Two games that ran at once: their hands alternate in time.
    readRecordFile(record, "a.hands",
                   {header, at("2025-03-01T10:00:00Z", "a"), at("2025-03-01T10:02:00Z", "a"),
                    at("2025-03-01T10:04:00Z", "a")},
                   false);
    readRecordFile(record, "b.hands", {header, at("2025-03-01T10:01:00Z", "b"), at("2025-03-01T10:03:00Z", "b")},
                   false);
    readRecordFile(record, "empty.hands", {}, false);
    mergeByTime(record);
    ASSERT_EQ(record.hands.size(), 5u);
    std::string sessions;
    for (const RecordedHand& hand : record.hands) sessions += hand.session;
    EXPECT_EQ(sessions, "ababa");
    EXPECT_TRUE(std::is_sorted(record.hands.begin(), record.hands.end(),
                               [](const RecordedHand& a, const RecordedHand& b) { return a.time < b.time; }));
    EXPECT_FALSE(record.damaged());
    EXPECT_TRUE(record.warnings.empty());
}

TEST(RecordReading, ATornLastLineIsLeftOutWithAWarningAndIsNoDamage) {
    LearnerRecord record;
    readRecordFile(record, "killed.hands", {header, at("2025-03-01T10:00:00Z", "a"), at("2025-03-01T10:01:00Z", "a")},
                   true);
    EXPECT_EQ(record.hands.size(), 2u);
    EXPECT_FALSE(record.damaged());
    ASSERT_EQ(record.warnings.size(), 1u);
    EXPECT_NE(record.warnings[0].find("killed.hands ends in a line cut short"), std::string::npos) << record.warnings[0];
}

TEST(RecordReading, AFileThatIsNotOursIsDamageAndGivesNoHands) {
    struct Case {
        std::string what;
        std::vector<std::string> lines;
        std::string damage;
    };
    const std::string hand = at("2025-03-01T10:00:00Z", "a");
    const Case cases[] = {
        {"another program's file", {"# my notes", "buy milk"},
         "x.hands is not a DEALWISE record: its first line is \"# my notes\""},
        {"a later version of the record", {"dealwise-record 2", hand},
         "x.hands is a record of another version (\"dealwise-record 2\"), which this game does not read"},
        {"a header with a blank too many", {header + " ", hand}, "x.hands is not a DEALWISE record"},
        {"hands before the header", {hand, header}, "x.hands is not a DEALWISE record"},
        {"a damaged line among good ones", {header, hand, "2025-03-01T10:00:01Z\tgarbage", hand},
         "x.hands line 3 is not a hand: 2 fields where a hand has 11"},
        {"a second header", {header, hand, header}, "x.hands line 3 is not a hand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearnerRecord record;
        readRecordFile(record, "good.hands", {header, hand}, false);
        readRecordFile(record, "x.hands", c.lines, false);
        EXPECT_TRUE(record.damaged());
        ASSERT_EQ(record.damage.size(), 1u);
        EXPECT_TRUE(record.damage[0].starts_with(c.damage)) << record.damage[0];
        // The good file's hand is still read: the drill and the progress may use it.
        EXPECT_EQ(record.hands.size(), 1u);
    }
}

TEST(RecordReading, AQuotedLineCannotUpsetTheTerminal) {
    LearnerRecord record;
    readRecordFile(record, "x.hands", {"\x1b[2Jwiped\x07"}, false);
    ASSERT_EQ(record.damage.size(), 1u);
    EXPECT_EQ(record.damage[0], "x.hands is not a DEALWISE record: its first line is \"?[2Jwiped?\"");
}

}  // namespace
}  // namespace dw::test
