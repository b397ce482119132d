// The coach's screen of all 32 holds in the real binary and a real terminal: H shows it over
// the table, and a key gives the terminal the table back, cell for cell.
#include <gtest/gtest.h>

#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

const std::string binary = DEALWISE_BINARY_DIR "/dealwise";

TEST(TmuxCoach, TheScreenOfAllHoldsGivesTheTableBack) {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane pane(80, 25);
    pane.typeLine("cd " + pane.dir() + " && TERM=xterm-256color LC_ALL=C.UTF-8 " + binary +
                  " --coach --no-record 2> errors; echo \"EXIT\"\"ED $?\"");
    ASSERT_TRUE(walkToMainMenu(pane)) << pane.snapshot().dump();
    pane.press("2");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("H shows all 32 holds"); }, 10))
        << pane.snapshot().dump();
    ASSERT_TRUE(waitUntilHoldsAreRead(pane)) << pane.snapshot().dump();
    const PaneSnapshot table = pane.snapshot();

    pane.press("h");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("All 32 holds of"); }, 10))
        << pane.snapshot().dump();
    const PaneSnapshot holds = pane.snapshot();
    EXPECT_EQ(holds.text(5, 3, 3), " 1.") << holds.dump();
    EXPECT_EQ(holds.text(20, 43, 3), "32.") << holds.dump();
    EXPECT_FALSE(holds.contains("Press the spacebar to play the hand"));

    pane.press("x");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("Press the spacebar to play the hand"); }, 10))
        << pane.snapshot().dump();
    const PaneSnapshot back = pane.snapshot();
    // Row 1 holds the clock, which may have moved on meanwhile.
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(back.row(row), table.row(row)) << "row " << row << "\n" << back.dump();

    pane.press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().contains("QUIT VIDEO POKER ?"); }, 5));
    pane.press("y");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().rowStartingWith("EXITED 0 ") != 0; }, 10))
        << pane.snapshot().dump();
}

}  // namespace
}  // namespace dw::test
