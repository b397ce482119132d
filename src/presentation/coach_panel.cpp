#include "presentation/coach_panel.hpp"

#include <string>

#include "cards/card_text.hpp"
#include "coach/chart_lines.hpp"
#include "presentation/styles.hpp"

namespace dw {

namespace {

// Columns of a hold's row: its label, the five cards dealt (those it keeps marked), its
// worth right-aligned, and the remark, which runs to the end of the row.
constexpr int labelColumn = 2;
constexpr int cardsColumn = 8;
constexpr int worthColumn = 26;
constexpr std::size_t worthWidth = 9;
constexpr int remarkColumn = TextScreen::columns - static_cast<int>(panelRemarkWidth) + 1;
constexpr int captionColumn = 2;
static_assert(worthColumn + static_cast<int>(worthWidth) < remarkColumn, "the worth and the remark must not meet");
static_assert(captionColumn - 1 + longestClause <= TextScreen::columns, "a clause must fit its row");

// The five cards, each its value and suit glyph, a blank apart; the ones the hold keeps dark.
// At most four tens among them: 4 x 3 + 2 + 4 blanks = 18 columns, up to the worth.
void drawDealtCards(TextScreen& screen, int row, const PanelHold& hold) {
    screen.locate(row, cardsColumn);
    for (int i = 0; i < 5; ++i) {
        const Card card = hold.cards[static_cast<std::size_t>(i)];
        const bool held = (hold.held >> i & 1) != 0;
        const bool red = isRedCard(card);
        useStyle(screen, style::cardFace);
        if (i > 0) screen.print(" ");
        useStyle(screen, held ? (red ? style::heldRedSuit : style::heldCardFace) : (red ? style::redSuit : style::cardFace));
        screen.print(faceShown(card));
        // The joker's "JK" says it all, and leaves room for four tens beside it.
        if (!isJoker(card)) screen.print(std::string(1, static_cast<char>(suitGlyph(cardSuit(card)))));
    }
}

void drawHold(TextScreen& screen, int row, const PanelHold& hold) {
    useStyle(screen, style::prompt);
    screen.printAt(row, labelColumn, hold.label);
    drawDealtCards(screen, row, hold);
    useStyle(screen, style::prompt);
    const std::string worth = hold.worth.size() < worthWidth
                                  ? std::string(worthWidth - hold.worth.size(), ' ') + hold.worth
                                  : hold.worth;
    screen.printAt(row, worthColumn, worth);
    useStyle(screen, hold.remarkWarns ? style::highlight : style::prompt);
    screen.printAt(row, remarkColumn, hold.remark.substr(0, panelRemarkWidth));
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
    screen.printAt(coachChartLineRow, captionColumn, panel.clause.substr(0, longestClause));

    screen.restorePen(pen);
}

}  // namespace dw
