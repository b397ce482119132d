#include "help/credits.hpp"

#include <array>
#include <string>
#include <string_view>

#include "help/rules_page.hpp"
#include "presentation/banner.hpp"
#include "presentation/placed_text.hpp"
#include "presentation/resting.hpp"
#include "presentation/styles.hpp"
#include "presentation/title_box.hpp"

namespace dw {

namespace {

constexpr std::string_view pressAnyKey = "Press any key to continue";
constexpr int pressAnyKeyRow = 23, pressAnyKeyColumn = 9;

// ---- page 1: who and what, under the banner with the running symbols -----------------------

constexpr std::array<PlacedText, 10> creditLines{{
    {9, 31, "Free to copy: MIT licence"},
    {10, 31, "Written by the DEALWISE team"},
    {13, 17, "DEALWISE trains you at jacks-or-better video poker"},
    {14, 17, "and judges every hold against a fixed strategy"},
    {15, 17, "chart. Comments and suggestions are welcome."},
    {16, 25, "Questions? See the README file."},
    {18, 30, "The DEALWISE project"},
    {19, 29, "its source and issue list"},
    {20, 28, "live where you got this copy"},
    {pressAnyKeyRow, pressAnyKeyColumn, pressAnyKey},
}};

// The frame of page 1 stands one row higher than the title box's.
constexpr int frameTop = 2;

// ---- page 2: about the program and how to get it -------------------------------------------

constexpr int aboutColumn = 9;
constexpr int aboutRightColumn = 72;  // the closing wish is set flush right against it

constexpr std::array<std::string_view, 14> aboutLines{{
    "DEALWISE is a video poker trainer. It deals jacks-or-better",
    "hands on a machine that pays 9 for a full house and 6 for a",
    "flush, works out the correct hold of every hand from a fixed,",
    "ordered strategy chart, and tells you at once when your holds",
    "differ from it. Ask for the correct play with P, play the same",
    "cards again with another hold, or replay the previous hand to",
    "see what a better choice would have given.",
    "The computer can also play by itself, so that you can watch the",
    "chart at work, and the options menu keeps a history of every",
    "hand of the game.",
    "DEALWISE needs no order form: build it from its source with the",
    "./run command of the README, which also lists the keys of every",
    "screen and what the terminal needs. It runs in any terminal of",
    "at least 80 columns and 25 rows.",
}};
constexpr int aboutFirstRow = 5;

constexpr std::array<std::string_view, 2> closingWish{{
    "Good luck at the tables,",
    "and may every draw fill your hand.",
}};
constexpr int closingFirstRow = 20;

// ---- page 3: the rules of the machine ------------------------------------------------------

constexpr std::string_view productName = "DEALWISE";
constexpr int productRow = 3;
constexpr int versionRow = 4, versionColumn = 34;

constexpr int rulesFirstRow = 6, rulesColumn = 10;

// ---- drawing -------------------------------------------------------------------------------

void waitForAnyKey(Platform& pc) {
    while (!pc.readKey()) restUntilKey(pc);
}

void showCreditsPage(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    useStyle(screen, style::blank);
    screen.clear();
    pc.reseed(pc.secondsSinceMidnight());
    useStyle(screen, style::prompt);
    printTexts(screen, creditLines);
    drawBanner(screen, frameTop, titleVersionLine());
    chaseRoundBanner(game, pc);
}

void showAboutPage(Platform& pc) {
    TextScreen& screen = pc.screen();
    screen.clear();
    useStyle(screen, style::prompt);
    int row = aboutFirstRow;
    for (std::string_view text : aboutLines) screen.printAt(row++, aboutColumn, text);
    row = closingFirstRow;
    for (std::string_view text : closingWish) {
        const int blanks = aboutRightColumn - aboutColumn + 1 - static_cast<int>(text.size());
        screen.printAt(row++, aboutColumn, std::string(static_cast<std::size_t>(blanks), ' ') + std::string(text));
    }
    screen.printAt(pressAnyKeyRow, pressAnyKeyColumn, pressAnyKey);
    useStyle(screen, style::text);
    waitForAnyKey(pc);
}

void showRulesPage(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    screen.clear();
    useStyle(screen, style::highlight);
    screen.printAt(productRow, (TextScreen::columns - static_cast<int>(productName.size())) / 2 + 1, productName);
    screen.printAt(versionRow, versionColumn, shownVersionText());
    useStyle(screen, style::prompt);
    int row = rulesFirstRow;
    for (const std::string& text : rulesOf(*game.rules.machine)) screen.printAt(row++, rulesColumn, text);
    screen.printAt(pressAnyKeyRow, pressAnyKeyColumn, pressAnyKey);
    useStyle(screen, style::text);
    waitForAnyKey(pc);
}

}  // namespace

void showCredits(Game& game, Platform& pc) {
    showCreditsPage(game, pc);
    showAboutPage(pc);
    showRulesPage(game, pc);
}

}  // namespace dw
