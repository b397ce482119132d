#include "session/speed_menu.hpp"

#include <array>
#include <string_view>

#include "presentation/number_text.hpp"
#include "presentation/pacing.hpp"
#include "presentation/placed_text.hpp"
#include "presentation/styles.hpp"
#include "presentation/title_box.hpp"
#include "session/key_waits.hpp"

namespace dw {

namespace {

// All in blue; the speed number between them is red.
constexpr std::array<PlacedText, 6> texts{{
    {10, 29, "*  CHANGE SPEED MENU  *"},
    {13, 29, "Pick a speed from 0 to 9"},
    {15, 28, "9 is the fastest but does"},
    {16, 28, "not have all sound effects"},
    {18, 31, "is the present speed"},
    {23, 9, "Press Enter to continue"},
}};

constexpr int numberRow = 18;
constexpr int numberColumn = 28;  // the sign blank: the digit stands at column 29

void drawSpeedNumber(Game& game, TextScreen& screen) {
    useStyle(screen, style::highlight);
    screen.printAt(numberRow, numberColumn, numberText(game.pacing.speedNumber));
    useStyle(screen, style::prompt);
}

}  // namespace

void showSpeedMenu(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    drawTitleBox(pc);
    useStyle(screen, style::prompt);
    printTexts(screen, texts);
    drawSpeedNumber(game, screen);

    for (;;) {
        const Key key = waitForKeyShowingClock(pc);
        if (key == keyEnter || key == keyEsc) {
            useStyle(screen, style::text);
            return;
        }
        if (key >= '0' && key <= '9') {
            setSpeed(game, key - '0');
            drawSpeedNumber(game, screen);
        }
    }
}

}  // namespace dw
