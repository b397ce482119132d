// dealwise --progress on the real binary: the learner's record read from the folder the
// environment names, printed for a person or as JSON, and an exit status for each outcome.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/terminal/temp_dir.hpp"
#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

const std::string binary = DEALWISE_BINARY_DIR "/dealwise";
const std::string header = "dealwise-record 1\n";
const std::string aHand =
    "2025-03-01T14:22:33Z\ts1\tfresh\t6d 5c Jh 5d 2s\tDDDDD\twrong\tDHDHD\t39\t9\tDHDHD\t0.850000\n";
const std::string anotherHand =
    "2025-03-01T14:23:00Z\ts1\tfresh\tJc Jd 4s 7h 9c\tHHDDD\tright\tHHDDD\t22\t5\tHHDDD\t0.000000\n";

// The record's folder for the programs this test runs, and the environment as it was after.
class StateFolder {
public:
    StateFolder() {
        if (const char* old = std::getenv("XDG_STATE_HOME")) saved_ = old;
        setenv("XDG_STATE_HOME", dir_.path().c_str(), 1);
        std::filesystem::create_directories(folder());
    }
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
        StateFolder state;
        for (const auto& [name, contents] : c.files) state.write(name, contents);
        if (c.folderIsAFile) {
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

TEST(ProgressCommand, JsonForOtherTools) {
    StateFolder state;
    state.write("a.hands", header + aHand + anotherHand);
    const ProgramResult json = runProgram({binary, "--progress", "--format=json"});
    EXPECT_EQ(json.status, 0);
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
    EXPECT_EQ(parsed.output, "\"" + place + "\"\n[\"b\\ufffd.hands line 2 is not a hand: 1 fields where a hand has 11\"]\n") << json.output;
}

}  // namespace
}  // namespace dw::test
