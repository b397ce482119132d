// dealwise --progress on the real binary: the learner's record read from the folder the
// environment names, printed for a person or as JSON, and an exit status for each outcome.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/terminal/temp_dir.hpp"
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

}  // namespace
}  // namespace dw::test
