#include "presentation/status_line.hpp"

#include <string_view>

#include "presentation/number_text.hpp"
#include "presentation/pacing.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/styles.hpp"

namespace dw {

namespace {

constexpr int statusRow = 23;
constexpr TotalsColumns statusColumns{9, 34, 59};

constexpr int milestoneHands = 100;
constexpr int milestoneRow = 11, milestoneColumn = 32;
constexpr std::string_view milestoneText = "100 HANDS PLAYED";
// One column wider on each side than the message, so nothing of it is left behind.
constexpr int eraseColumn = 31;
constexpr std::string_view eraseText = "                    ";
constexpr int milestoneSeconds = 2;

}  // namespace

void printTotals(TextScreen& screen, const SessionStats& stats, int row, TotalsColumns columns) {
    // Each number is printed where its name ends, as if they were one text.
    screen.printAt(row, columns.hands, "HANDS PLAYED = ");
    screen.print(PrintedNumber(stats.handsPlayed).text());
    screen.printAt(row, columns.coins, "COINS WON = ");
    screen.print(PrintedNumber(stats.coinsWon).text());
    screen.printAt(row, columns.mistakes, "MISTAKES = ");
    screen.print(PrintedNumber(stats.mistakes).text());
}

void drawStatusLine(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    useStyle(screen, style::prompt);
    printTotals(screen, game.stats, statusRow, statusColumns);
}

void showHundredHands(Game& game, Platform& pc) {
    // Exactly 100: a hand that is not scored leaves the count there, so the message comes
    // again at the next deal; it never comes at 200.
    if (game.stats.handsPlayed != milestoneHands) return;
    TextScreen& screen = pc.screen();
    screen.printAt(milestoneRow, milestoneColumn, milestoneText);
    playHundredHandsBeeps(game, pc);
    waitSeconds(pc, milestoneSeconds);
    screen.printAt(milestoneRow, eraseColumn, eraseText);
}

}  // namespace dw
