// Why the instructions could not be shown or printed: the error screen keeps its message and
// shows the reason on a row of its own, and the reason goes to the error log.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "help/viewer_rig.hpp"

namespace dw::test {
namespace {

// Rows count from 1. Row 19 lies between the last line of the message on row 16 and the prompt on
// row 23.
constexpr int reasonRow = 19;
// The blank-row check skips these rows, so the wording of the message itself is not compared here.
const std::set<int> messageRows{10, 12, 14, 16, 23};

struct Failure {
    const char* name;
    std::function<void(ViewerRig&)> arrange;
    std::string keys;    // the keys that lead to the failure
    std::string reason;  // what the file or printer said
    std::string logged;
};

// The logged sentence is the bare reason with a prefix that depends on the choice made: "could not
// be shown" after key 1, "could not be printed" after key 2.
const std::vector<Failure> failures{
    {"screen file missing", [](ViewerRig&) {}, "1", "file not found: dwsinstr.txt",
     "the instructions could not be shown: file not found: dwsinstr.txt"},
    {"printer file missing", [](ViewerRig& rig) { rig.pc.files.files["dwsinstr.txt"] = "a\n"; }, "2",
     "file not found: dwsinstr.doc", "the instructions could not be printed: file not found: dwsinstr.doc"},
    {"printer switched off",
     [](ViewerRig& rig) {
         // The file exists, so the failure can come only from the printer.
         rig.pc.files.files["dwsinstr.doc"] = fileOf({"a", "b"});
         rig.pc.files.printerReady = false;
     },
     "2", "printer not ready", "the instructions could not be printed: printer not ready"},
    {"printer fails on the second line",
     [](ViewerRig& rig) {
         rig.pc.files.files["dwsinstr.doc"] = fileOf({"a", "b", "c"});
         // Writes count from 1: "a" goes through and "b" fails.
         rig.files.failingWrite = 2;
     },
     "2", "out of paper", "the instructions could not be printed: out of paper"},
    {"screen file unreadable on the second page",
     [](ViewerRig& rig) {
         rig.pc.files.files["dwsinstr.txt"] =
             fileOf({"one", pageMarker, "two", pageMarker});
         // Reads count from 1. Page one takes two, "one" and its marker, so the read of "two"
         // fails, after the blank in the keys has turned the page.
         rig.files.unreadableFrom = 3;
     },
     "1 ", "bad sector", "the instructions could not be shown: bad sector"},
};

TEST(InstructionsReason, ShowsOnItsOwnRowBelowTheMessageAndGoesToTheErrorLog) {
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        ViewerRig rig;
        failure.arrange(rig);
        EXPECT_EQ(rig.run(failure.keys), std::nullopt);
        // Nineteen blanks in front put the first character of the reason in column 20.
        EXPECT_EQ(rig.row(reasonRow), std::string(19, ' ') + failure.reason);
        const Cell& first = rig.platform.screen().cell(reasonRow, 20);
        EXPECT_EQ(first.foreground, color::blue);
        EXPECT_EQ(first.background, color::lightGrey);
        // Anything left of the selection screen or of a page would show up on one of these rows.
        for (int row = 1; row <= TextScreen::rows; ++row) {
            if (row != reasonRow && !messageRows.contains(row)) {
                EXPECT_EQ(rig.row(row), "") << "row " << row;
            }
        }
        // Comparing the whole list also catches a reason that is logged twice.
        EXPECT_EQ(rig.pc.errors.messages, std::vector<std::string>{failure.logged});
    }
}

// A file system whose every file fails for the given reason.
class FailingFiles : public FileSystem {
public:
    explicit FailingFiles(std::string reason) : reason_(std::move(reason)) {}
    std::unique_ptr<TextFile> openTextFile(const std::string&) override { throw DeviceError(reason_); }
    std::unique_ptr<Printer> openPrinter(int) override { throw DeviceError(reason_); }

private:
    std::string reason_;
};

// Whatever the reason holds, it fits the row and shows as the PC's characters; the log keeps
// it whole.
TEST(InstructionsReason, ALongOrForeignReasonFitsTheRow) {
    struct Case {
        std::string reason;
        int column;
        std::string shown;
    };
    const std::string seventy = "cannot open /usr/local/share/dealwise/dwsinstr.txt: Permission denied";
    const std::string hundred(100, 'x');
    // A reason starts in column 20 while it fits: 61 characters end at 20 + 61 - 1 = 80. A longer
    // one moves left: the path message has 69, so it starts at 81 - 69 = 12. Past 80 it is cut to
    // 77 characters and three dots. In the last case the UTF-8 e acute becomes its code page 437
    // byte, while the euro sign and the escape character each become one question mark. The
    // literals are split because the "ce" of "ception" would otherwise be read as more hex digits.
    const Case cases[] = {
        {"short", 20, "short"},
        {std::string(61, 'y'), 20, std::string(61, 'y')},  // ends on the last column
        {seventy, 81 - static_cast<int>(seventy.size()), seventy},
        {hundred, 1, std::string(77, 'x') + "..."},
        {"lp: r\xc3\xa9" "ception \xe2\x82\xac\x1b[2J", 20, "lp: r\x82" "ception ??[2J"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        HeadlessPc pc;
        FailingFiles files(c.reason);
        // The failing files take the place of pc.files, and the error log is passed as the last
        // device.
        Platform platform{Devices{pc.display, pc.keys, pc.clock, pc.random, pc.speaker, pc.stick, files, nullptr,
                                  &pc.errors}};
        pc.keys.watchScreen(&platform.screen());
        Game game;
        // This single key picks the screen version. The error screen then finds no key to read, so
        // the call ends with StopRun instead of returning.
        pc.keys.typeNow('1');
        EXPECT_THROW(showInstructions(game, platform), StopRun);
        const TextScreen& screen = platform.screen();
        EXPECT_EQ(screen.textAt(reasonRow, c.column, static_cast<int>(c.shown.size())), c.shown);
        if (c.column > 1) {
            EXPECT_EQ(screen.textAt(reasonRow, c.column - 1, 1), " ") << "starts exactly there";
        }
        // Last column used, counted from 1: a reason of 5 characters at column 20 ends at 24.
        const int end = c.column - 1 + static_cast<int>(c.shown.size());
        EXPECT_LE(end, TextScreen::columns);
        // A reason that ends in column 80 has no cell to its right to look at.
        if (end < TextScreen::columns) {
            EXPECT_EQ(screen.textAt(reasonRow, end + 1, 1), " ");
        }
        EXPECT_EQ(pc.errors.messages, std::vector<std::string>{"the instructions could not be shown: " + c.reason});
    }
}

// Without an error log the screen is the same, and nothing is noted.
TEST(InstructionsReason, APcWithoutAnErrorLogStillShowsTheReason) {
    HeadlessPc pc;
    MemoryFiles files;
    // The error log is left out of the devices, so pc.errors exists but is not connected and has
    // to stay empty.
    Platform platform{Devices{pc.display, pc.keys, pc.clock, pc.random, pc.speaker, pc.stick, files}};
    pc.keys.watchScreen(&platform.screen());
    Game game;
    pc.keys.typeNow('1');
    EXPECT_THROW(showInstructions(game, platform), StopRun);
    EXPECT_EQ(platform.screen().textAt(reasonRow, 20, 28), "file not found: dwsinstr.txt");
    EXPECT_TRUE(pc.errors.messages.empty());
}

}  // namespace
}  // namespace dw::test
