// The programs as `cmake --install` leaves them under a prefix of its own, which is not the
// one the build was configured for: every file where the standard folders have it, and a
// game that finds its instructions there, started from another folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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

// The folders the build was configured with, under the prefix: CMake's standard ones, or the
// package's games and share/games.
const std::string gamesDir = DEALWISE_INSTALL_GAMESDIR;
const std::string binDir = DEALWISE_INSTALL_BINDIR;
const std::string dataDir = DEALWISE_INSTALL_DATADIR;  // the game's own
const std::string docDir = DEALWISE_INSTALL_DOCDIR;
const std::string manDir = DEALWISE_INSTALL_MANDIR;
const std::string shareDir = DEALWISE_INSTALL_DATAROOTDIR;

TEST_F(InstalledCopy, EveryFileIsInItsConfiguredFolder) {
    std::vector<std::string> files = {
        gamesDir + "/dealwise",
        binDir + "/dealwise-analyze",
        dataDir + "/dwsinstr.txt",
        dataDir + "/dwsinstr.doc",
        docDir + "/README.md",
        docDir + "/copyright",
        docDir + "/schemas/dealwise-analyze-answer.schema.json",
        docDir + "/schemas/dealwise-analyze-values.schema.json",
        docDir + "/schemas/dealwise-analyze-error.schema.json",
        shareDir + "/applications/dealwise.desktop",
        shareDir + "/metainfo/org.example.dealwise.metainfo.xml",
        shareDir + "/bash-completion/completions/dealwise",
        shareDir + "/bash-completion/completions/dealwise-analyze",
    };
    // The package's copyright file holds the licence; other installs have it as it is too.
    if (!DEALWISE_INSTALLS_DEBIAN) files.push_back(docDir + "/LICENSE");
    for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(*prefix / file)) << file;
    // Compressed where gzip is at hand, as Debian keeps them.
    for (const std::string& file : {manDir + "/man6/dealwise.6", manDir + "/man1/dealwise-analyze.1", docDir + "/changelog"}) {
        EXPECT_TRUE(fs::is_regular_file(*prefix / file) || fs::is_regular_file(*prefix / (file + ".gz"))) << file;
    }
    std::ifstream copyright(*prefix / docDir / "copyright");
    std::string first;
    std::getline(copyright, first);
    EXPECT_EQ(first, "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
}

TEST_F(InstalledCopy, TheAnalyzerAnswersFromAnotherFolder) {
    const ProgramResult answer = runProgram(
        {"sh", "-c", "cd / && exec \"$0\" \"Tc Ts Jd Qs Kh\"", (*prefix / binDir / "dealwise-analyze").string()}, true);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.output, "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n");
}

// Started in a folder without the files and far from the build, the game shows the first page
// of the instructions the install put under its own prefix.
TEST_F(InstalledCopy, TheGameShowsTheInstructionsInstalledBesideIt) {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    std::ifstream shipped(*prefix / dataDir / "dwsinstr.txt");
    std::string firstLine;
    std::getline(shipped, firstLine);
    while (!firstLine.empty() && firstLine.back() == ' ') firstLine.pop_back();
    ASSERT_FALSE(firstLine.empty());

    TmuxPane pane(80, 25);
    pane.startGame((*prefix / gamesDir / "dealwise").string());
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
