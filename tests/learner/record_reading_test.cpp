// Reading the record back, line by line: the hands of every file handed on as they are read,
// a torn last line skipped with a warning, a line that is no hand left out and counted, and
// a file that is not ours named and left alone.
#include "learner/record_reading.hpp"

#include <gtest/gtest.h>

#include "learner/record_fixture.hpp"

namespace dw::test {
namespace {

const std::string header(recordHeader);

std::string at(const std::string& time, const std::string& session) {
    return handText(time, session, "fresh", "6d 5c Jh 5d 2s", "DHDHD", "DHDHD", 39, "DHDHD", "0.000000");
}

std::string sessionsOf(const std::vector<RecordedHand>& hands) {
    std::string sessions;
    for (const RecordedHand& hand : hands) sessions += hand.session;
    return sessions;
}

TEST(RecordReading, EveryFilesHandsComeInTheOrderRead) {
    // Two games that ran at once: their hands alternate in time, and come file by file.
    const ReadFiles read = readFiles({
        {"a.hands", {header, at("2025-03-01T10:00:00Z", "a"), at("2025-03-01T10:02:00Z", "a")}, ""},
        {"b.hands", {header, at("2025-03-01T10:01:00Z", "b")}, ""},
        {"empty.hands", {}, ""},
    });
    EXPECT_EQ(sessionsOf(read.hands), "aab");
    EXPECT_EQ(read.report.files, 3);
    EXPECT_TRUE(read.report.wholeAndOurs());
    EXPECT_TRUE(read.report.warnings.empty());
}

// A game killed while it wrote leaves its last line torn: harmless, whether it was a hand or
// the file's first line. Another program's file cut short is that program's, and only that.
TEST(RecordReading, ATornLastLineIsAWarningOnlyInAFileOfOurs) {
    struct Case {
        std::string what;
        FileLines file;
        std::size_t hands;
        std::string warning, damage;  // how each starts; empty for none
    };
    const std::string torn = "x.hands ends in a line cut short (the game ended while writing it)";
    const Case cases[] = {
        {"a hand cut short", {"x.hands", {header, at("2025-03-01T10:00:00Z", "a")}, "2025-03-01T10:01"}, 1, torn, ""},
        {"the first line cut short", {"x.hands", {}, "dealwise-rec"}, 0, torn, ""},
        {"another program's file cut short", {"x.hands", {"# my notes"}, "buy mi"}, 0, "",
         "x.hands is not a DEALWISE record: its first line is \"# my notes\""},
        {"another program's one line, cut short", {"x.hands", {}, "buy mi"}, 0, "",
         "x.hands is not a DEALWISE record: its first line is \"buy mi\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadFiles read = readFiles({c.file});
        EXPECT_EQ(read.hands.size(), c.hands);
        ASSERT_EQ(read.report.warnings.size(), c.warning.empty() ? 0u : 1u);
        if (!c.warning.empty()) {
            EXPECT_TRUE(read.report.warnings[0].starts_with(c.warning)) << read.report.warnings[0];
        }
        ASSERT_EQ(read.report.damage.size(), c.damage.empty() ? 0u : 1u);
        if (!c.damage.empty()) {
            EXPECT_EQ(read.report.damage[0], c.damage);
        }
    }
}

TEST(RecordReading, AFileThatIsNotOursIsDamageAndGivesNoHands) {
    struct Case {
        std::string what;
        std::vector<std::string> lines;
        std::string damage;
    };
    const std::string hand = at("2025-03-01T10:00:00Z", "x");
    const Case cases[] = {
        {"another program's file", {"# my notes", "buy milk"},
         "x.hands is not a DEALWISE record: its first line is \"# my notes\""},
        {"a later version of the record", {"dealwise-record 2", hand},
         "x.hands is a record of another version (\"dealwise-record 2\"), which this game does not read"},
        {"a header with a blank too many", {header + " ", hand}, "x.hands is not a DEALWISE record"},
        {"hands before the header", {hand, header}, "x.hands is not a DEALWISE record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadFiles read = readFiles({{"good.hands", {header, at("2025-03-01T09:00:00Z", "g")}, ""},
                                          {"x.hands", c.lines, ""}});
        ASSERT_EQ(read.report.damage.size(), 1u);
        EXPECT_TRUE(read.report.damage[0].starts_with(c.damage)) << read.report.damage[0];
        // The good file's hand is still read: the drill and the progress may use it.
        EXPECT_EQ(sessionsOf(read.hands), "g");
    }
}

// In a file of ours, a line that is no hand is left out and counted; the file's other hands
// are read, before it and after it.
TEST(RecordReading, LinesThatAreNoHandsAreLeftOutAndTheRestRead) {
    struct Case {
        std::string what;
        std::vector<std::string> lines;
        std::string sessions;
        std::string damage;
    };
    const std::string a = at("2025-03-01T10:00:00Z", "a");
    const std::string b = at("2025-03-01T10:01:00Z", "b");
    const std::string c = at("2025-03-01T10:02:00Z", "c");
    const Case cases[] = {
        {"the fourth line", {header, a, b, "2025-03-01T10:00:01Z\tgarbage", c}, "abc",
         "x.hands line 4 is not a hand: 2 fields where a hand has 11 (1 line of it left out, its other hands read)"},
        {"a second header", {header, a, header, b}, "ab",
         "x.hands line 3 is not a hand: 1 field where a hand has 11 (1 line of it left out, its other hands read)"},
        {"three of them, the first named", {header, "", a, "junk", b, "\t", c}, "abc",
         "x.hands line 2 is not a hand: 1 field where a hand has 11 (3 lines of it left out, its other hands read)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadFiles read = readFiles({{"x.hands", c.lines, ""}});
        EXPECT_EQ(sessionsOf(read.hands), c.sessions);
        ASSERT_EQ(read.report.damage.size(), 1u);
        EXPECT_EQ(read.report.damage[0], c.damage);
    }
}

// A line far longer than a hand comes with only its start: as a first line it makes the file
// another program's, later on it is a line left out.
TEST(RecordReading, AnOverlongLineIsNoHand) {
    std::vector<RecordedHand> hands;
    RecordReader reader([&hands](const RecordedHand& hand) { hands.push_back(hand); });
    reader.beginFile("long.hands");
    reader.line(std::string(100, 'x'), StoredLineKind::Overlong);
    reader.line(header, StoredLineKind::Whole);
    reader.endFile();
    reader.beginFile("ours.hands");
    reader.line(header, StoredLineKind::Whole);
    reader.line(at("2025-03-01T10:00:00Z", "a"), StoredLineKind::Overlong);
    reader.line(at("2025-03-01T10:01:00Z", "b"), StoredLineKind::Whole);
    reader.endFile();
    EXPECT_EQ(sessionsOf(hands), "b");
    const std::vector<std::string> damage{
        "long.hands is not a DEALWISE record: its first line is \"" + std::string(40, 'x') + "...\"",
        "ours.hands line 2 is not a hand: it is far longer than a hand (1 line of it left out, its other hands read)"};
    EXPECT_EQ(reader.report().damage, damage);
}

TEST(RecordReading, AQuotedLineCannotUpsetTheTerminal) {
    const ReadFiles read = readFiles({{"x.hands", {"\x1b[2Jwiped\x07"}, ""}});
    ASSERT_EQ(read.report.damage.size(), 1u);
    EXPECT_EQ(read.report.damage[0], "x.hands is not a DEALWISE record: its first line is \"?[2Jwiped?\"");
}

}  // namespace
}  // namespace dw::test
