// dealwise --progress on the real binary: the learner's record read from the folder the
// environment names, printed for a person or as JSON, and an exit status for each outcome.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/terminal/temp_dir.hpp"
#include "support/progress_peak.hpp"
#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

// Each test builds a record folder, runs the program as a separate process and compares its output
// and exit status with what the folder held. StateFolder must exist before runProgram is called,
// because the program finds the folder through the XDG_STATE_HOME it inherits. The sample lines
// below are joined into whole, torn or damaged files, so the expected counts and figures follow
// from their fields.
const std::string binary = DEALWISE_BINARY_DIR "/dealwise";
const std::string header = "dealwise-record 1\n";
const std::string aHand =
    "2025-03-01T14:22:33Z\ts1\tfresh\t6d 5c Jh 5d 2s\tDDDDD\twrong\tDHDHD\t39\t9\tDHDHD\t0.850000\n";
const std::string anotherHand =
    "2025-03-01T14:23:00Z\ts1\tfresh\tJc Jd 4s 7h 9c\tHHDDD\tright\tHHDDD\t22\t5\tHHDDD\t0.000000\n";

// The record's folder for the programs this test runs, and the environment as it was after.
class StateFolder {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
    // folder is created here because write() opens files in it and creates no directories.
    StateFolder() {
        if (const char* old = std::getenv("XDG_STATE_HOME")) saved_ = old;
        setenv("XDG_STATE_HOME", dir_.path().c_str(), 1);
        std::filesystem::create_directories(folder());
    }
    // An unset variable is unset again rather than left empty. This body runs before dir_ is
    // destroyed, so the environment stops naming the folder first.
    ~StateFolder() {
        if (saved_) {
            setenv("XDG_STATE_HOME", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_STATE_HOME");
        }
    }
    std::filesystem::path folder() const { return dir_ / "dealwise"; }
    void write(const std::string& name, const std::string& contents) const {
        std::ofstream(folder() / name, std::ios::binary) << contents;
    }

private:
    TempDir dir_;
    std::optional<std::string> saved_;
};

TEST(ProgressCommand, ExitStatusesTellWhatTheRecordHeld) {
    struct Case {
        std::string what;
        std::vector<std::pair<std::string, std::string>> files;
        bool folderIsAFile;
        int status;
        std::string output;  // a line the output has
        std::string errors;  // and one of standard error, if any
    };
    const Case cases[] = {
        {"no record yet", {}, false, 3, "No hand recorded yet.", ""},
        {"a record", {{"a.hands", header + aHand + anotherHand}}, false, 0, "  Hands played                        2", ""},
        {"a torn last hand", {{"a.hands", header + aHand + anotherHand.substr(0, 20)}}, false, 0,
         "  Hands played                        1", "dealwise: a.hands ends in a line cut short"},
        {"a damaged file beside a good one", {{"a.hands", header + aHand}, {"b.hands", header + "junk\n"}}, false, 4,
         "  Hands played                        1", "dealwise: b.hands line 2 is not a hand"},
        {"a folder that is a file", {}, true, 1, "", "is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so no file is left over for the next.
        StateFolder state;
        for (const auto& [name, contents] : c.files) state.write(name, contents);
        if (c.folderIsAFile) {
            // The directory has to go before a file can take its name; remove() succeeds because
            // this case writes no files into it.
            std::filesystem::remove(state.folder());
            std::ofstream(state.folder()) << "not a folder\n";
        }
        const ProgramResult shown = runProgram({binary, "--progress"});
        EXPECT_EQ(shown.status, c.status);
        EXPECT_NE(shown.output.find(c.output), std::string::npos) << shown.output;
        if (c.status != 1) {
            EXPECT_TRUE(shown.output.starts_with("DEALWISE progress, from the record in " + state.folder().string() + "\n"))
                << shown.output;
        }
        // The second run captures standard error too. Where no message is expected, equal output
        // shows that nothing was written there.
        const ProgramResult withErrors = runProgram({binary, "--progress"}, true);
        EXPECT_EQ(withErrors.status, c.status);
        if (c.errors.empty()) {
            EXPECT_EQ(withErrors.output, shown.output);
        } else {
            EXPECT_NE(withErrors.output.find(c.errors), std::string::npos) << withErrors.output;
        }
        for (const auto& [name, contents] : c.files) {
            std::ifstream file(state.folder() / name, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), contents) << "never written to";
        }
    }
}

// --teach says what the figures count against: the kicker kept beside four of a kind is a
// chart mistake, and no mistake by exact value.
TEST(ProgressCommand, TheFiguresCountAgainstWhatIsTaught) {
    StateFolder state;
    state.write("a.hands", header + anotherHand +
                               "2025-03-01T14:24:00Z\ts1\tfresh\t9s 9h 9d 9c Kd\tHHHHH\twrong\tHHHHD\t4\t1\tHHHHD\t0.000000\n");
    struct Case {
        std::vector<std::string> teach;
        std::string counted, withoutMistake;
    };
    const Case cases[] = {
        {{}, "Counted against the chart's play (--teach chart).", "  Without a mistake                   1  (50.0 %)"},
        {{"--teach=chart"}, "Counted against the chart's play (--teach chart).",
         "  Without a mistake                   1  (50.0 %)"},
        {{"--teach", "exact"}, "Counted against the best play (--teach exact).",
         "  Without a mistake                   2  (100.0 %)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command{binary, "--progress"};
        command.insert(command.end(), c.teach.begin(), c.teach.end());
        SCOPED_TRACE(testing::PrintToString(command));
        const ProgramResult shown = runProgram(command);
        EXPECT_EQ(shown.status, 0);
        EXPECT_NE(shown.output.find("\n" + c.counted + "\n"), std::string::npos) << shown.output;
        EXPECT_NE(shown.output.find("\n" + c.withoutMistake + "\n"), std::string::npos) << shown.output;
    }
}

TEST(ProgressCommand, JsonForOtherTools) {
    StateFolder state;
    state.write("a.hands", header + aHand + anotherHand);
    const ProgramResult json = runProgram({binary, "--progress", "--format=json"});
    EXPECT_EQ(json.status, 0);
    // One of the two hands is marked right, hence 50.00 percent. The last fields, 0.85 and 0,
    // average 0.425 a hand, or 42.5 per 100 hands.
    EXPECT_TRUE(json.output.starts_with("{\n  \"format\": \"dealwise-progress 1\",\n  \"record\": \"" +
                                        state.folder().string() + "\",\n  \"hands\": 2, \"withoutChartMistake\": 1, "
                                        "\"accuracyPercent\": 50.00, \"coinsLostPer100Hands\": 42.5000"))
        << json.output;
    EXPECT_TRUE(json.output.ends_with("\"warnings\": []\n}\n")) << json.output;
    // The order of the options does not matter.
    EXPECT_EQ(runProgram({binary, "--format=json", "--progress"}).output, json.output);
    EXPECT_EQ(runProgram({binary, "--progress", "--format=text"}).output, runProgram({binary, "--progress"}).output);
}

// A variable of the environment set for the programs this test runs, and put back after.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        set(value);
    }
    ~EnvironmentVariable() { set(saved_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> saved_;
};

bool pythonInstalled() { return runProgram({"sh", "-c", "command -v python3"}).status == 0; }

// Python's own parser, strict: the bytes must be UTF-8 (its decoder takes no surrogate and
// no over-long form), the text JSON, and no string may hold a surrogate, which an escape
// could smuggle in. Prints the record's place in ASCII, as JSON escapes it.
constexpr const char* strictParse = R"(
import json, sys
text = open(sys.argv[1], 'rb').read().decode('utf-8')
document = json.loads(text)
def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for name, item in value.items():
            yield name
            yield from strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)
for string in strings(document):
    if any(0xD800 <= ord(c) <= 0xDFFF for c in string):
        sys.exit('a lone surrogate')
print(json.dumps(document['record']))
print(json.dumps(document['warnings']))
)";

// A home folder named in bytes that are no UTF-8 (a Latin-1 name), with a control character
// and the characters JSON escapes; and a damaged file whose name is no UTF-8 either, so the
// warnings quote it.
TEST(ProgressCommand, JsonIsValidUtf8WhateverBytesTheHomeFolderHolds) {
    if (!pythonInstalled()) GTEST_SKIP() << "python3 is not installed";
    TempDir dir;
    const std::filesystem::path home = dir / "ren\xe9 \xff\x01\"\\\t";
    const std::filesystem::path folder = home / ".local" / "state" / "dealwise";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "a.hands", std::ios::binary) << header + aHand;
    std::ofstream(folder / "b\xfe.hands", std::ios::binary) << header + "junk\n";
    EnvironmentVariable noStateHome("XDG_STATE_HOME", std::nullopt);
    EnvironmentVariable homeFolder("HOME", home.string());

    const ProgramResult json = runProgram({binary, "--progress", "--format=json"});
    EXPECT_EQ(json.status, 4) << json.output;
    dir.write("progress.json", json.output);
    const ProgramResult parsed = runProgram({"python3", "-c", strictParse, (dir / "progress.json").string()}, true);
    EXPECT_EQ(parsed.status, 0) << parsed.output << json.output;
    // Each byte that is no UTF-8 stands as U+FFFD; the control and the quotation mark,
    // the reverse solidus and the tab are escaped and come back as they were.
    const std::string place = dir.path().string() + "/ren\\ufffd \\ufffd\\u0001\\\"\\\\\\t/.local/state/dealwise";
    EXPECT_EQ(parsed.output, "\"" + place +
                                 "\"\n[\"b\\ufffd.hands line 2 is not a hand: 1 field where a hand has 11 (1 line of it "
                                 "left out, its other hands read)\"]\n")
        << json.output;
}

// A hand line with its session and minute changed, for records of several hands.
std::string handAt(int minute) {
    std::string line = aHand;
    line.replace(line.find("14:22"), 5, "14:" + std::to_string(10 + minute));
    return line;
}

// A line that is no hand, among a file's good ones, is left out and counted; the good ones
// are read before it and after it, and the status says the figures are of part of the record.
TEST(ProgressCommand, ALineThatIsNoHandHidesNoOther) {
    StateFolder state;
    state.write("a.hands", header + handAt(1) + handAt(2) + "junk\n" + handAt(3) + handAt(4));
    const ProgramResult shown = runProgram({binary, "--progress"});
    EXPECT_EQ(shown.status, 4);
    EXPECT_NE(shown.output.find("  Hands played                        4\n"), std::string::npos) << shown.output;
    const ProgramResult withErrors = runProgram({binary, "--progress"}, true);
    EXPECT_NE(withErrors.output.find("dealwise: a.hands line 4 is not a hand: 1 field where a hand has 11 (1 line of "
                                     "it left out, its other hands read)\n"),
              std::string::npos)
        << withErrors.output;
}

// Names of files and folders come from outside: whatever bytes they hold reach the terminal
// escaped, in the header and in the notices, so they can neither set its title nor clear it.
TEST(ProgressCommand, NamesFromOutsideCannotDriveTheTerminal) {
    TempDir dir;
    const std::string hostile = "\x1b]0;PWNED\x07\x1b[2J";
    const std::string escaped = "\\x1b]0;PWNED\\x07\\x1b[2J";
    const std::filesystem::path folder = dir / ("state" + hostile) / "dealwise";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / ("x" + hostile + ".hands"), std::ios::binary) << "not a record\n";
    std::ofstream(folder / "good.hands", std::ios::binary) << header << aHand;
    const ProgramResult shown =
        runProgram({"env", "XDG_STATE_HOME=" + (dir / ("state" + hostile)).string(), binary, "--progress"}, true);
    EXPECT_EQ(shown.status, 4);
    EXPECT_EQ(shown.output.find('\x1b'), std::string::npos) << shown.output;
    EXPECT_EQ(shown.output.find('\x07'), std::string::npos) << shown.output;
    const std::string place = dir.path().string() + "/state" + escaped + "/dealwise";
    EXPECT_NE(shown.output.find("dealwise: x" + escaped + ".hands is not a DEALWISE record"), std::string::npos)
        << shown.output;
    EXPECT_NE(shown.output.find("DEALWISE progress, from the record in " + place + "\n"), std::string::npos)
        << shown.output;
}

// A link planted as a file of the record is not followed: the file it leads to is neither
// read nor quoted.
TEST(ProgressCommand, ALinkInTheRecordIsNotFollowed) {
    StateFolder state;
    TempDir elsewhere;
    elsewhere.write("secret", "a line that is nobody's business\n");
    std::filesystem::create_symlink(elsewhere / "secret", state.folder() / "planted.hands");
    state.write("good.hands", header + aHand);
    const ProgramResult shown = runProgram({binary, "--progress"}, true);
    EXPECT_EQ(shown.status, 4);
    EXPECT_NE(shown.output.find("planted.hands is a symbolic link, which is not followed here"), std::string::npos)
        << shown.output;
    EXPECT_EQ(shown.output.find("nobody's business"), std::string::npos) << shown.output;
    EXPECT_NE(shown.output.find("  Hands played                        1\n"), std::string::npos) << shown.output;
}

// Progress written where it cannot arrive (a full disk, standard output closed) is said to
// be lost, with status 1, as the help is.
TEST(ProgressCommand, ProgressThatCannotBeWrittenIsNoSuccess) {
    StateFolder state;
    state.write("a.hands", header + aHand);
    struct Case {
        const char* what;
        const char* redirection;
        const char* reason;
    };
    const Case cases[] = {
        {"a full disk", "> /dev/full", "No space left on device"},
        {"standard output closed", ">&-", "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        for (const char* format : {"--format=text", "--format=json"}) {
            SCOPED_TRACE(std::string(c.what) + " " + format);
            const ProgramResult lost = runProgram(
                {"sh", "-c", std::string("exec \"$0\" --progress ") + format + " 2>&1 " + c.redirection, binary});
            EXPECT_EQ(lost.status, 1);
            EXPECT_EQ(lost.output, std::string("dealwise: cannot write the progress: ") + c.reason + "\n");
        }
    }
}

// Memory stays flat whatever the record holds: a file of one line of 256 MiB, and 300,000
// hands over 2,000 sessions, take no more than a record of a hand a session. (The benchmark
// bench_record_memory measures it at a GiB and a million hands.)
TEST(ProgressCommand, MemoryStaysFlatWhateverTheRecordHolds) {
    struct Case {
        const char* what;
        int handsPerSession;
        std::size_t oneLineBytes;  // 0: no such file
    };
    const Case cases[] = {
        {"a hand a session", 1, 0},
        {"150 hands a session", 150, 0},
        {"and a file of one line of 256 MiB", 150, std::size_t{256} << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeRecordOfSessions(dir / "dealwise", 2000, c.handsPerSession);
        if (c.oneLineBytes > 0) writeOneLineFile(dir / "dealwise" / "huge.hands", c.oneLineBytes);
        const ProgressPeak peak = progressPeak(binary, dir.path());
        EXPECT_EQ(peak.status, c.oneLineBytes > 0 ? 4 : 0);
        ASSERT_GT(peak.outputBytes, std::size_t{64} << 10) << "the output must outlast the pipe for the peak to be read";
        ASSERT_GT(peak.peakKiB, 0) << "no peak read from /proc";
        EXPECT_LT(peak.peakKiB / 1024, 64) << "the record took memory";
    }
}

}  // namespace
}  // namespace dw::test
