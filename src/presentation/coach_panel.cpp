#include "presentation/coach_panel.hpp"

#include <string>

#include "cards/card_text.hpp"
#include "presentation/styles.hpp"

namespace dw {

namespace {

// Columns of a hold's row: its label, its cards, its worth (right-aligned, then " coins")
// and the remark, which may run to the end of the row.
constexpr int labelColumn = 2;
constexpr int cardsColumn = 9;
constexpr int worthColumn = 28;
constexpr std::size_t worthWidth = 9;
constexpr int remarkColumn = 45;
constexpr int captionColumn = 2;
constexpr std::size_t captionWidth = TextScreen::columns - captionColumn;

// The held cards, each its value and suit glyph, in shown order; "none" when all are drawn.
void drawHeldCards(TextScreen& screen, int row, const PanelHold& hold) {
    screen.locate(row, cardsColumn);
    bool first = true;
    for (int i = 0; i < 5; ++i) {
        if ((hold.held >> i & 1) == 0) continue;
        const Card card = hold.cards[static_cast<std::size_t>(i)];
        useStyle(screen, style::cardFace);
        if (!first) screen.print(" ");
        first = false;
        useStyle(screen, isRedSuit(cardSuit(card)) ? style::redSuit : style::cardFace);
        screen.print(valueShown(cardValue(card)));
        screen.print(std::string(1, static_cast<char>(suitGlyph(cardSuit(card)))));
    }
    if (first) {
        useStyle(screen, style::prompt);
        screen.print("none");
    }
}

void drawHold(TextScreen& screen, int row, const PanelHold& hold) {
    useStyle(screen, style::prompt);
    screen.printAt(row, labelColumn, hold.label);
    drawHeldCards(screen, row, hold);
    useStyle(screen, style::prompt);
    const std::string worth = hold.worth.size() < worthWidth
                                  ? std::string(worthWidth - hold.worth.size(), ' ') + hold.worth
                                  : hold.worth;
    screen.printAt(row, worthColumn, worth + " coins");
    useStyle(screen, hold.remarkWarns ? style::highlight : style::prompt);
    screen.printAt(row, remarkColumn, hold.remark.substr(0, TextScreen::columns - remarkColumn + 1));
}

void blankRow(TextScreen& screen, int row) {
    useStyle(screen, style::prompt);
    screen.printAt(row, 1, std::string(TextScreen::columns, ' '));
}

}  // namespace

void drawCoachPanel(TextScreen& screen, const CoachPanel& panel) {
    const Pen pen = screen.pen();

    for (const int panelRow : coachPanelRows) blankRow(screen, panelRow);
    for (std::size_t i = 0; i < panel.holds.size() && i < coachHoldRows.size(); ++i) {
        drawHold(screen, coachHoldRows[i], panel.holds[i]);
    }
    useStyle(screen, style::prompt);
    screen.printAt(coachChartLineRow, captionColumn, chartLineCaption(panel.chartLine, captionWidth));

    screen.restorePen(pen);
}

}  // namespace dw
