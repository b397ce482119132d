// "3. Review instructions" in the real binary on a real terminal. The game starts in a
// directory of its own with no instruction file in it, so it must find the copy beside the
// executable; every page of that file must show from row 1 as the file has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

const std::string binary = DEALWISE_BINARY_DIR "/dealwise";
constexpr std::string_view pageMarker = "       Press any key to continue";

using Page = std::vector<std::string>;  // its lines, the marker last

std::vector<Page> shippedPages() {
    std::ifstream in(DEALWISE_BINARY_DIR "/dwsinstr.txt");
    std::vector<Page> pages(1);
    for (std::string line; std::getline(in, line);) {
        pages.back().push_back(line);
        if (line == pageMarker) pages.emplace_back();
    }
    pages.pop_back();  // what follows the last marker: nothing
    return pages;
}

std::string rowText(const PaneSnapshot& pane, int row) {
    std::string text = pane.text(row, 1, 80);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

bool showsPage(const PaneSnapshot& pane, const Page& page) {
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (rowText(pane, static_cast<int>(i) + 1) != page[i]) return false;
    }
    return true;
}

bool showsSelection(const PaneSnapshot& pane) {
    return pane.text(7, 29, 22) == "*  SELECT BY NUMBER  *" &&
           pane.text(10, 24, 33) == "1. Display instructions on screen" &&
           pane.text(12, 24, 33) == "2. Print instructions to printer ";
}

bool showsQuitQuestion(const PaneSnapshot& pane) { return pane.contains("QUIT VIDEO POKER ?"); }

class TmuxInstructions : public testing::Test {
protected:
    void SetUp() override {
        if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
        pages = shippedPages();
        ASSERT_GE(pages.size(), 2u) << "the instruction file is copied beside the program";
        pane = std::make_unique<TmuxPane>(80, 25);
        pane->startGame(binary);
        ASSERT_TRUE(walkToMainMenu(*pane)) << pane->snapshot().dump();
        pane->press("3");
        ASSERT_TRUE(TmuxPane::waitFor([&] { return showsSelection(pane->snapshot()); }, 5)) << pane->snapshot().dump();
        pane->press("1");
    }

    ::testing::AssertionResult waitForPage(std::size_t index) const {
        if (TmuxPane::waitFor([&] { return showsPage(pane->snapshot(), pages[index]); }, 5)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "page " << index + 1 << " not shown as in the file:\n"
                                             << pane->snapshot().dump();
    }

    void quitAndExpectStatusZero() const {
        pane->press("Escape");
        ASSERT_TRUE(TmuxPane::waitFor([&] { return showsQuitQuestion(pane->snapshot()); }, 5)) << pane->snapshot().dump();
        pane->press("y");
        ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().rowStartingWith("EXITED 0 ") != 0; }, 5))
            << pane->snapshot().dump();
    }

    std::vector<Page> pages;
    std::unique_ptr<TmuxPane> pane;
};

TEST_F(TmuxInstructions, EveryPageShowsInTurnAndThenTheMainMenu) {
    for (std::size_t page = 0; page < pages.size(); ++page) {
        ASSERT_TRUE(waitForPage(page));
        pane->press(page % 2 == 0 ? "Space" : "Enter");
    }
    ASSERT_TRUE(TmuxPane::waitFor([&] { return showsMainMenu(pane->snapshot()); }, 5)) << pane->snapshot().dump();
    quitAndExpectStatusZero();
}

// Before play has begun, "no" at the quit question leads back to the title and main menu.
TEST_F(TmuxInstructions, EscOnAPageAsksToQuit) {
    ASSERT_TRUE(waitForPage(0));
    pane->press("Space");
    ASSERT_TRUE(waitForPage(1));
    pane->press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return showsQuitQuestion(pane->snapshot()); }, 5)) << pane->snapshot().dump();
    pane->press("n");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return showsMainMenu(pane->snapshot()); }, 5)) << pane->snapshot().dump();
    quitAndExpectStatusZero();
}

// A failure on the real PC: a link where the game starts is not followed. The error screen
// says why on its free row, and once the game has ended the reason is shown from the log.
TEST(TmuxInstructionsFailure, TheReasonIsOnTheErrorScreenAndInTheLogShownAtTheEnd) {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane pane(80, 25);
    std::filesystem::create_symlink(DEALWISE_BINARY_DIR "/dwsinstr.txt", pane.dir() + "/dwsinstr.txt");
    pane.startGame(binary);
    ASSERT_TRUE(walkToMainMenu(pane)) << pane.snapshot().dump();
    pane.press("3");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return showsSelection(pane.snapshot()); }, 5)) << pane.snapshot().dump();
    pane.press("1");
    const std::string reason = "./dwsinstr.txt is a symbolic link, which is not followed here";
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane.snapshot().text(19, 20, 61) == reason; }, 5))
        << pane.snapshot().dump();
    const PaneSnapshot error = pane.snapshot();
    EXPECT_EQ(error.text(10, 20, 38), "An error has been detected. Check that");
    EXPECT_EQ(error.text(23, 40, 24), "Press Enter to try again");
    pane.press("Enter");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return showsMainMenu(pane.snapshot()); }, 5)) << pane.snapshot().dump();
    pane.press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return showsQuitQuestion(pane.snapshot()); }, 5)) << pane.snapshot().dump();
    pane.press("y");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return gameEnded(pane.snapshot()); }, 5)) << pane.snapshot().dump();
    // The shell wraps the message at the pane's edge: the rows are read as one text.
    const PaneSnapshot ended = pane.snapshot();
    std::string shown;
    for (int row = 1; row <= ended.rowCount(); ++row) shown += ended.text(row, 1, 80);
    EXPECT_NE(shown.find("dealwise: the instructions could not be shown: " + reason), std::string::npos)
        << ended.dump();
}

}  // namespace
}  // namespace dw::test
