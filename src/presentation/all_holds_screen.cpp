#include "presentation/all_holds_screen.hpp"

#include <string>

#include "cards/card_text.hpp"
#include "presentation/styles.hpp"

namespace dw {

namespace {

constexpr int titleRow = 2, headRow = 4, firstHoldRow = 5, legendRow = 22, promptRow = 24;
constexpr int leftColumn = 3;
constexpr int columnsApart = 40;
constexpr int holdsAColumn = 16;
constexpr int cardsOffset = 4;   // after the rank
constexpr int worthOffset = 22;  // right-aligned, ending before the marks
constexpr std::size_t worthWidth = 9;
constexpr int marksOffset = 32;

// A card as a line of text shows it, in its suit's colour.
void drawCard(TextScreen& screen, Card card) {
    useStyle(screen, isRedSuit(cardSuit(card)) ? style::redSuit : style::cardFace);
    screen.print(valueShown(cardValue(card)));
    screen.print(std::string(1, static_cast<char>(suitGlyph(cardSuit(card)))));
}

// The cards a hold keeps, a blank apart, from the cursor on; "draw five" when it keeps none.
void drawHeldCards(TextScreen& screen, const DealtCards& cards, HeldSet held) {
    if (held == heldNone) {
        useStyle(screen, style::prompt);
        screen.print("draw five");
        return;
    }
    bool first = true;
    for (int i = 0; i < 5; ++i) {
        if ((held >> i & 1) == 0) continue;
        if (!first) screen.print(" ");
        first = false;
        drawCard(screen, cards[static_cast<std::size_t>(i)]);
    }
}

std::string marksOf(const RankedHold& hold) {
    std::string marks;
    if (hold.yours) marks += 'Y';
    if (hold.chart) marks += 'C';
    if (hold.best) marks += 'B';
    return marks;
}

void drawHold(TextScreen& screen, int row, int column, int rank, const DealtCards& cards, const RankedHold& hold) {
    // The player's own hold stands out, so it is found at a glance.
    const Style words = hold.yours ? style::highlight : style::prompt;
    useStyle(screen, words);
    const std::string number = std::to_string(rank);
    screen.printAt(row, column, std::string(2 - std::min<std::size_t>(2, number.size()), ' ') + number + ".");
    screen.locate(row, column + cardsOffset);
    drawHeldCards(screen, cards, hold.held);
    useStyle(screen, words);
    screen.printAt(row, column + worthOffset, std::string(worthWidth - std::min(worthWidth, hold.worth.size()), ' ') +
                                                  hold.worth);
    screen.printAt(row, column + marksOffset, marksOf(hold));
}

}  // namespace

void drawAllHoldsScreen(TextScreen& screen, const DealtCards& cards, const std::vector<RankedHold>& holds,
                        int chartLine) {
    useStyle(screen, style::text);
    screen.clear();
    useStyle(screen, style::prompt);
    screen.printAt(titleRow, leftColumn, "All 32 holds of ");
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) screen.print(" ");
        drawCard(screen, cards[i]);
    }
    useStyle(screen, style::prompt);
    screen.print(", best first");
    for (const int column : {leftColumn, leftColumn + columnsApart}) {
        screen.printAt(headRow, column + cardsOffset, "cards held");
        screen.printAt(headRow, column + worthOffset + 4, "coins");
    }
    for (std::size_t i = 0; i < holds.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        const int column = leftColumn + (rank > holdsAColumn ? columnsApart : 0);
        const int row = firstHoldRow + (rank - 1) % holdsAColumn;
        drawHold(screen, row, column, rank, cards, holds[i]);
    }
    useStyle(screen, style::prompt);
    screen.printAt(legendRow, leftColumn,
                   "Y your hold   C the chart's (line " + std::to_string(chartLine) + ")   B the best   " +
                       "coins back for five bet");
    screen.printAt(promptRow, leftColumn, "Press any key to go back to the table");
    useStyle(screen, style::text);
}

}  // namespace dw
