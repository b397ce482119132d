#include "presentation/typed_hand_rows.hpp"

#include <string>

#include "presentation/styles.hpp"

namespace dw {

namespace {

constexpr int column = 2;
constexpr std::string_view keysText = "H shows all 32 holds of this hand    T deals a hand you type in";

void blankRow(TextScreen& screen, int row) { screen.printAt(row, 1, std::string(TextScreen::columns, ' ')); }

}  // namespace

void drawTypedHandRows(TextScreen& screen, std::string_view message, bool warns, std::string_view typed) {
    const Pen pen = screen.pen();
    useStyle(screen, style::prompt);
    blankRow(screen, typedHandMessageRow);
    blankRow(screen, typedHandTextRow);
    useStyle(screen, warns ? style::highlight : style::prompt);
    screen.printAt(typedHandMessageRow, column, message);
    useStyle(screen, style::prompt);
    screen.printAt(typedHandTextRow, column, "> ");
    screen.print(typed);
    screen.print("_");
    screen.restorePen(pen);
}

void drawCoachKeys(TextScreen& screen) {
    const Pen pen = screen.pen();
    useStyle(screen, style::prompt);
    blankRow(screen, typedHandTextRow);
    screen.printAt(typedHandTextRow, column, keysText);
    screen.restorePen(pen);
}

}  // namespace dw
