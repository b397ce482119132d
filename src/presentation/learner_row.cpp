#include "presentation/learner_row.hpp"

#include <string>

#include "presentation/styles.hpp"

namespace dw {

namespace {
constexpr int textColumn = 2;
constexpr std::size_t textWidth = TextScreen::columns - textColumn;
}  // namespace

void drawLearnerRow(TextScreen& screen, std::string_view text, bool warns) {
    const Pen pen = screen.pen();
    useStyle(screen, style::prompt);
    screen.printAt(learnerRow, 1, std::string(TextScreen::columns, ' '));
    useStyle(screen, warns ? style::highlight : style::prompt);
    screen.printAt(learnerRow, textColumn, text.substr(0, textWidth));
    screen.restorePen(pen);
}

}  // namespace dw
