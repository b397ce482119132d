#include "presentation/result_display.hpp"

#include <string>
#include <string_view>

#include "cards/result_rows.hpp"
#include "presentation/banner.hpp"
#include "presentation/pacing.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/styles.hpp"

namespace dw {

namespace {

constexpr int labelRow = 13, labelColumn = 35;

// The show's pauses are counted in this fixed unit rather than the measured one.
constexpr float jackpotDelayUnit = 160;

constexpr int clearFirstRow = 11, clearLastRow = 20, clearColumn = 5, clearWidth = 68;
constexpr int tileFirstRow = 16, tileLastRow = 20, tilesPerRow = 8, tileWidth = 8;
constexpr std::string_view tileText = "JACKPOT ";
constexpr float tilePause = 0.4f;

constexpr int messageRow = 13;
constexpr int messageColumn = 28;
// The blink writes one column to the left with a leading blank, so the words stand where
// the first message put them.
constexpr int blinkColumn = 27;
constexpr std::string_view blinkBlanks = "                            ";  // 28

// "YOU HAVE WON 4000 COINS !"
std::string wonText(const Machine& machine) {
    return "YOU HAVE WON " + std::to_string(jackpotCoins(machine)) + " COINS !";
}

constexpr int promptRow = 23, promptColumn = 5;
// Seventy columns: it covers the status line below the show.
constexpr std::string_view promptText =
    "                                        Press ENTER to continue       ";

constexpr int blinkPhaseSeconds = 1;

void drawTiles(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    for (int row = tileFirstRow; row <= tileLastRow; ++row) {
        for (int k = 1; k <= tilesPerRow; ++k) {
            screen.printAt(row, tileWidth * k + 1, tileText);
            playJackpotTune(game, pc);
            fixedPause(game, pc, tilePause);
        }
    }
}

// Until Enter: the message blinks, one second hidden and one second shown; Enter is noticed
// once per blink, and every other key is dropped.
void blinkUntilEnter(Platform& pc, std::string_view message) {
    TextScreen& screen = pc.screen();
    const std::string blinkText = " " + std::string(message);
    for (;;) {
        showClock(pc);
        screen.printAt(messageRow, blinkColumn, blinkBlanks);
        waitSeconds(pc, blinkPhaseSeconds);
        useStyle(screen, style::highlight);
        screen.printAt(messageRow, blinkColumn, blinkText);
        useStyle(screen, style::prompt);
        waitSeconds(pc, blinkPhaseSeconds);
        if (pc.readKey() == keyEnter) return;
    }
}

}  // namespace

void showResultLabel(Platform& pc, std::string_view label) {
    TextScreen& screen = pc.screen();
    useStyle(screen, style::prompt);
    screen.locate(labelRow, labelColumn);
    screen.printLine(label);
}

void showJackpot(Game& game, Platform& pc) {
    // At top speed the computer's royal flush is counted and paid without the show.
    if (game.play.playMode == PlayMode::ComputerPlays && game.pacing.speedNumber == 9) return;

    // The fixed unit lasts only for the show: we give the measured unit back afterwards, so
    // the pace of later hands does not depend on whether a royal flush came up.
    game.pacing.delayUnit = jackpotDelayUnit;

    TextScreen& screen = pc.screen();
    useStyle(screen, style::prompt);
    const std::string blanks(clearWidth, ' ');
    for (int row = clearFirstRow; row <= clearLastRow; ++row) screen.printAt(row, clearColumn, blanks);
    drawTiles(game, pc);

    useStyle(screen, style::highlight);
    const std::string message = wonText(*game.rules.machine);
    screen.printAt(messageRow, messageColumn, message);
    screen.printAt(promptRow, promptColumn, promptText);
    blinkUntilEnter(pc, message);

    useStyle(screen, style::text);
    game.pacing.delayUnit = game.pacing.measuredDelayUnit;
}

}  // namespace dw
