#include "screen/status_line.hpp"

#include <string_view>

#include "screen/colors.hpp"
#include "screen/number_text.hpp"
#include "screen/pacing.hpp"
#include "screen/sound_effects.hpp"

namespace dw {

namespace {

constexpr int statusRow = 23;
constexpr int handsColumn = 9, coinsColumn = 34, mistakesColumn = 59;

constexpr int milestoneHands = 100;
constexpr int milestoneRow = 11, milestoneColumn = 32;
constexpr std::string_view milestoneText = "100 HANDS PLAYED";
// One column wider on each side than the message, so nothing of it is left behind.
constexpr int eraseColumn = 31;
constexpr std::string_view eraseText = "                    ";
constexpr int milestoneSeconds = 2;

}  // namespace

void drawStatusLine(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    const SessionStats& stats = game.stats;
    screen.setColor(color::blue, color::lightGrey);
    screen.printAt(statusRow, handsColumn, "HANDS PLAYED = " + numberText(stats.handsPlayed));
    screen.printAt(statusRow, coinsColumn, "COINS WON = " + numberText(stats.coinsWon));
    screen.printAt(statusRow, mistakesColumn, "MISTAKES = " + numberText(stats.mistakes));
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
