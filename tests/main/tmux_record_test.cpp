// The drill and the record in the real binary and a real terminal: the main menu says both
// are on, the row above the cards names what the drill dealt, a hand played is on the disk
// in the state folder when the game ends, and --progress counts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

const std::string binary = DEALWISE_BINARY_DIR "/dealwise";

std::vector<std::string> linesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

TEST(TmuxRecord, ADrilledHandIsPlayedAndRecordedOnTheDisk) {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane pane(80, 25);
    const std::string state = pane.dir() + "/state";
    pane.typeLine("cd " + pane.dir() + " && XDG_STATE_HOME=" + state + " TERM=xterm-256color LC_ALL=C.UTF-8 " +
                  binary + " --drill 2> errors; echo \"EXIT\"\"ED $?\"");
    ASSERT_TRUE(walkToMainMenu(pane)) << pane.snapshot().dump();
    const PaneSnapshot menu = pane.snapshot();
    EXPECT_EQ(menu.text(23, 10, 62), "--drill is on: two hands in three from the lines you miss most") << menu.dump();
    EXPECT_EQ(menu.text(25, 6, 69), "Every hand you play is recorded: dealwise --progress shows how you do")
        << menu.dump();

    pane.press("2");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("Press the spacebar to play the hand"); }, 10))
        << pane.snapshot().dump();
    EXPECT_EQ(pane.snapshot().text(3, 2, 7), "DRILL  ") << pane.snapshot().dump();
    ASSERT_TRUE(waitUntilHoldsAreRead(pane)) << pane.snapshot().dump();
    pane.press("Space");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("PRESS SPACEBAR TO DEAL"); }, 15))
        << pane.snapshot().dump();

    // On the disk before the next deal, while the game still runs.
    const std::filesystem::path folder = state + "/dealwise";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    const std::vector<std::string> lines = linesOf(files[0]);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "dealwise-record 1");
    EXPECT_NE(lines[1].find("\tDDDDD\t"), std::string::npos) << lines[1];
    // The file is named for the game's session, which every line of it names.
    const std::string session = lines[1].substr(21, lines[1].find('\t', 21) - 21);
    EXPECT_EQ(files[0].filename().string(), session + ".hands") << lines[1];

    pane.press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("QUIT VIDEO POKER ?"); }, 5));
    pane.press("y");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().rowStartingWith("EXITED 0 ") != 0; }, 10))
        << pane.snapshot().dump();
    EXPECT_EQ(pane.readFile("errors"), "") << "nothing to tell about the record";

    const ProgramResult progress = runProgram({"env", "XDG_STATE_HOME=" + state, binary, "--progress"});
    EXPECT_EQ(progress.status, 0);
    EXPECT_NE(progress.output.find("  Hands played                        1\n"), std::string::npos) << progress.output;
}

// What the game says of the record once it ends names files and folders, which may hold any
// byte: escaped, none of them can set the terminal's title or clear its screen.
TEST(TmuxRecord, NoticesAtTheEndCannotDriveTheTerminal) {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane pane(80, 25);
    const std::string hostile = "\x1b]0;PWNED\x07\x1b[2J";
    const std::string escaped = "\\x1b]0;PWNED\\x07\\x1b[2J";
    const std::filesystem::path state = pane.dir() + "/state" + hostile;
    std::filesystem::create_directories(state / "dealwise");
    std::ofstream(state / "dealwise" / ("x" + hostile + ".hands"), std::ios::binary) << "not a record\n";
    // The shell reads the folder's name from a file: typed, its escape bytes would be keys.
    std::ofstream(pane.dir() + "/state-home", std::ios::binary) << state.string();
    pane.typeLine("cd " + pane.dir() + " && XDG_STATE_HOME=\"$(cat state-home)\" TERM=xterm-256color LC_ALL=C.UTF-8 " +
                  binary + " --coach 2> errors; echo \"EXIT\"\"ED $?\"");
    ASSERT_TRUE(walkToMainMenu(pane)) << pane.snapshot().dump();
    pane.press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("QUIT VIDEO POKER ?"); }, 5));
    pane.press("y");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().rowStartingWith("EXITED 0 ") != 0; }, 10))
        << pane.snapshot().dump();
    const std::string errors = pane.readFile("errors");
    EXPECT_EQ(errors.find('\x1b'), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\x07'), std::string::npos) << errors;
    const std::string place = pane.dir() + "/state" + escaped + "/dealwise";
    EXPECT_NE(errors.find("dealwise: the record in " + place + ": x" + escaped + ".hands is not a DEALWISE record"),
              std::string::npos)
        << errors;
}

}  // namespace
}  // namespace dw::test
