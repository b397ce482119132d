#include "coach/chart_lines.hpp"

#include <algorithm>
#include <array>

#include "advisor/chart.hpp"

namespace dw {

namespace {

struct ChartLine {
    int firstRow;  // the rows from here up to the next line's first row belong to this line
    std::string_view text;
};

constexpr std::array<ChartLine, chartLineCount> lines{{
    {1, "Royal flush, straight flush or full house: keep all five. Four of a kind: keep the four. "
        "Three of a kind: keep the three. Two pair: keep both pairs."},
    {7, "Four to a royal flush: keep them, even when that breaks up a straight, a flush or a high pair."},
    {13, "A flush or a straight: keep all five."},
    {15, "Four to a straight flush."},
    {22, "A high pair: jacks, queens, kings or aces."},
    {23, "Three to a royal flush, such as J Q K or 10 J Q of one suit."},
    {33, "Four to a flush."},
    {38, "King, queen, jack and ten of mixed suits."},
    {39, "A low pair: twos to tens."},
    {40, "9 10 J Q or 8 9 10 J of mixed suits (an ace beside them is thrown away)."},
    {45, "Three to a straight flush with 9 or better: 9 J Q or 9 10 J."},
    {47, "Any other four in a row, top card ten or lower (but not A 2 3 4)."},
    {49, "Three to a straight flush with face cards (8 9 J, 9 10 Q, 8 J Q, 9 Q K), or three suited "
         "cards in a row from 3 4 5 up to 8 9 10."},
    {52, "Two face cards of one suit."},
    {55, "Ace, king, queen and jack of mixed suits: keep all four."},
    {56, "An ace and a face card of the same suit."},
    {58, "Other three-card straight flush draws: one gap, ten or lower (4 5 7), or a face card on top "
         "of two gaps (7 8 J); an ace with two of 2 3 4 5 of its suit; 2 3 4 of one suit."},
    {62, "9 J Q K, or an ace and a ten with two face cards: keep all four."},
    {64, "Jack, queen and king: keep the three."},
    {65, "A jack and a ten of one suit."},
    {67, "Two face cards; with an ace beside them, keep only the faces."},
    {69, "A queen and a ten of one suit, with no king or jack."},
    {70, "An ace and one face card: keep both."},
    {71, "One high card (jack, queen, king or ace): keep it alone."},
    {72, "Three to a straight flush with two gaps, all ten or lower."},
    {73, "None of these: throw all five away and draw five new cards."},
}};

// Where a line says several things, the part that decides a row: one or two pieces of the
// line's own words, joined by a blank (the first letter a capital). Rows under an empty
// clause, to the next one, decide by all the words of their line.
struct Clause {
    int firstRow;  // the rows from here up to the next clause's first row, within one line
    std::string_view piece;
    std::string_view more = "";
};

constexpr std::string_view otherStraightFlushDraws = "Other three-card straight flush draws:";

constexpr std::array<Clause, 15> clauses{{
    {1, "Royal flush, straight flush or full house: keep all five."},
    {4, "Four of a kind: keep the four."},
    {5, "Three of a kind: keep the three."},
    {6, "Two pair: keep both pairs."},
    {7, "Four to a royal flush: keep them"},
    {10, "Four to a royal flush: keep them, even when that breaks up", "a flush"},
    {13, ""},  // line 3 on: the whole line
    {49, "Three to a straight flush with face cards (8 9 J, 9 10 Q, 8 J Q, 9 Q K)"},
    {51, "three suited cards in a row from 3 4 5 up to 8 9 10."},
    {52, ""},
    {58, "Other three-card straight flush draws: one gap, ten or lower (4 5 7)"},
    {59, otherStraightFlushDraws, "a face card on top of two gaps (7 8 J)"},
    {60, otherStraightFlushDraws, "an ace with two of 2 3 4 5 of its suit"},
    {61, otherStraightFlushDraws, "2 3 4 of one suit."},
    {62, ""},
}};

constexpr bool coversEveryRowInOrder() {
    if (lines.front().firstRow != 1 || lines.back().firstRow > chartRowCount) return false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].firstRow <= lines[i - 1].firstRow) return false;
    }
    return true;
}
static_assert(coversEveryRowInOrder(), "the lines must start at row 1 and follow the chart's order");

}  // namespace

int chartLineOfRow(int row) {
    const auto after = std::upper_bound(lines.begin(), lines.end(), row,
                                        [](int r, const ChartLine& line) { return r < line.firstRow; });
    return after == lines.begin() ? 1 : static_cast<int>(after - lines.begin());
}

std::string chartRowClause(int row) {
    const auto after = std::upper_bound(clauses.begin(), clauses.end(), row,
                                        [](int r, const Clause& clause) { return r < clause.firstRow; });
    if (after == clauses.begin() || (after - 1)->piece.empty()) {
        return std::string(chartLineText(chartLineOfRow(row)));
    }
    const Clause& clause = *(after - 1);
    std::string text(clause.piece);
    if (!clause.more.empty()) text += " " + std::string(clause.more);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string_view chartLineText(int line) {
    return line >= 1 && line <= chartLineCount ? lines[static_cast<std::size_t>(line - 1)].text : "";
}

}  // namespace dw
