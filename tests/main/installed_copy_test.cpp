// The programs as `cmake --install` leaves them under a prefix of its own, which is not the
// one the build was configured for: every file where the standard folders have it, and a
// game that finds its instructions there, started from another folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

namespace fs = std::filesystem;

class InstalledCopy : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "dealwise-prefix-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        prefix = new fs::path(pattern);
        installed = new ProgramResult(
            runProgram({DEALWISE_CMAKE_COMMAND, "--install", DEALWISE_BINARY_DIR, "--prefix", prefix->string()}, true));
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(*prefix, ignored);
        delete prefix;
        delete installed;
    }
    void SetUp() override { ASSERT_EQ(installed->status, 0) << installed->output; }

    static fs::path* prefix;
    static ProgramResult* installed;
};

fs::path* InstalledCopy::prefix = nullptr;
ProgramResult* InstalledCopy::installed = nullptr;

TEST_F(InstalledCopy, EveryFileIsInItsStandardFolder) {
    for (const char* file : {"bin/dealwise", "bin/dealwise-analyze", "share/dealwise/dwsinstr.txt",
                             "share/dealwise/dwsinstr.doc", "share/doc/dealwise/README.md",
                             "share/doc/dealwise/LICENSE", "share/doc/dealwise/copyright",
                             "share/doc/dealwise/schemas/dealwise-analyze-answer.schema.json",
                             "share/doc/dealwise/schemas/dealwise-analyze-values.schema.json",
                             "share/doc/dealwise/schemas/dealwise-analyze-error.schema.json"}) {
        EXPECT_TRUE(fs::is_regular_file(*prefix / file)) << file;
    }
    for (const char* page : {"share/man/man6/dealwise.6", "share/man/man1/dealwise-analyze.1"}) {
        EXPECT_TRUE(fs::is_regular_file(*prefix / page) || fs::is_regular_file(*prefix / (std::string(page) + ".gz")))
            << page;
    }
    std::ifstream licence(*prefix / "share/doc/dealwise/LICENSE");
    std::string first;
    std::getline(licence, first);
    EXPECT_EQ(first, "MIT License");
}

TEST_F(InstalledCopy, TheAnalyzerAnswersFromAnotherFolder) {
    const ProgramResult answer = runProgram(
        {"sh", "-c", "cd / && exec \"$0\" \"Tc Ts Jd Qs Kh\"", (*prefix / "bin/dealwise-analyze").string()}, true);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.output, "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair\n");
}

// Started in a folder without the files and far from the build, the game shows the first page
// of the instructions the install put under its own prefix.
TEST_F(InstalledCopy, TheGameShowsTheInstructionsInstalledBesideIt) {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    std::ifstream shipped(*prefix / "share/dealwise/dwsinstr.txt");
    std::string firstLine;
    std::getline(shipped, firstLine);
    while (!firstLine.empty() && firstLine.back() == ' ') firstLine.pop_back();
    ASSERT_FALSE(firstLine.empty());

    TmuxPane pane(80, 25);
    pane.startGame((*prefix / "bin/dealwise").string());
    ASSERT_TRUE(walkToMainMenu(pane)) << pane.snapshot().dump();
    pane.press("3");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("SELECT BY NUMBER"); }, 5))
        << pane.snapshot().dump();
    pane.press("1");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().text(1, 1, 80).starts_with(firstLine); }, 5))
        << pane.snapshot().dump();
    pane.press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("QUIT VIDEO POKER ?"); }, 5))
        << pane.snapshot().dump();
    pane.press("y");
    EXPECT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().rowStartingWith("EXITED 0 ") != 0; }, 5))
        << pane.snapshot().dump();
}

}  // namespace
}  // namespace dw::test
