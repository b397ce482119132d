// The chart's lines say what the hands they decide are and what is kept; every deal the
// chart decides by a line is checked against what that line's words (or the clause shown for
// its row) claim, read from the cards alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "advisor/chart.hpp"
#include "cards/held_cards.hpp"
#include "coach/chart_lines.hpp"
#include "ev/chart_hold.hpp"
#include "ev/report_text.hpp"

namespace dw::test {
namespace {

using Claim = std::function<bool(const Cards& hand, const Cards& held)>;

bool isTenOrHigh(int value) { return value == ace || value >= ten; }
bool aFlush(const Cards& hand) { return hand.oneSuit(); }
bool aStraight(const Cards& hand) { return hand.allDifferent() && hand.spread() == 4; }
bool aPairOf(const Cards& held) { return held.size() == 2 && held.values[0] == held.values[1]; }
bool toAStraightFlush(const Cards& held) { return held.oneSuit() && held.allDifferent() && held.spread() <= 4; }
int mostOfAValue(const Cards& hand) {
    int most = 0;
    for (const int value : hand.values) most = std::max(most, hand.count(value));
    return most;
}

struct Words {
    int firstRow, lastRow;
    Claim claim;
};

// Each entry reads the words of one clause (for most lines, the whole line) as a claim on the
// dealt hand and the cards kept.
const Words words[] = {
    {1, 3,  // Royal flush, straight flush or full house: keep all five.
     [](const Cards& hand, const Cards& held) {
         const auto counted = [&hand](int times) {
             return std::any_of(hand.values.begin(), hand.values.end(), [&](int v) { return hand.count(v) == times; });
         };
         const bool fullHouse = counted(3) && counted(2);
         return held.size() == 5 && ((aFlush(hand) && aStraight(hand)) || fullHouse);
     }},
    {4, 4,  // Four of a kind: keep the four.
     [](const Cards& hand, const Cards& held) {
         return mostOfAValue(hand) == 4 && held.size() == 4 && held.count(held.values[0]) == 4;
     }},
    {5, 5,  // Three of a kind: keep the three.
     [](const Cards& hand, const Cards& held) {
         return mostOfAValue(hand) == 3 && held.size() == 3 && held.count(held.values[0]) == 3;
     }},
    {6, 6,  // Two pair: keep both pairs.
     [](const Cards&, const Cards& held) {
         return held.size() == 4 && std::all_of(held.values.begin(), held.values.end(),
                                                [&](int v) { return held.count(v) == 2; });
     }},
    {7, 9,  // Four to a royal flush: keep them
     [](const Cards&, const Cards& held) {
         return held.size() == 4 && held.oneSuit() && held.allDifferent() && held.countIf(isTenOrHigh) == 4;
     }},
    {10, 12,  // Four to a royal flush: keep them, even when that breaks up a flush
     [](const Cards& hand, const Cards& held) {
         return aFlush(hand) && held.size() == 4 && held.oneSuit() && held.countIf(isTenOrHigh) == 4;
     }},
    {13, 14,  // A flush or a straight: keep all five.
     [](const Cards& hand, const Cards& held) { return held.size() == 5 && (aFlush(hand) || aStraight(hand)); }},
    {15, 21,  // Four to a straight flush.
     [](const Cards&, const Cards& held) { return held.size() == 4 && toAStraightFlush(held); }},
    {22, 22,  // A high pair: jacks, queens, kings or aces.
     [](const Cards&, const Cards& held) { return aPairOf(held) && isHigh(held.values[0]); }},
    {23, 32,  // Three to a royal flush, such as J Q K or 10 J Q of one suit.
     [](const Cards&, const Cards& held) {
         return held.size() == 3 && held.oneSuit() && held.allDifferent() && held.countIf(isTenOrHigh) == 3;
     }},
    {33, 37,  // Four to a flush.
     [](const Cards&, const Cards& held) { return held.size() == 4 && held.oneSuit(); }},
    {38, 38,  // King, queen, jack and ten of mixed suits.
     [](const Cards&, const Cards& held) { return held.are({ten, jack, queen, king}) && !held.oneSuit(); }},
    {39, 39,  // A low pair: twos to tens.
     [](const Cards&, const Cards& held) {
         return aPairOf(held) && held.values[0] >= 2 && held.values[0] <= ten;
     }},
    {40, 44,  // 9 10 J Q or 8 9 10 J of mixed suits (an ace beside them is thrown away).
     [](const Cards&, const Cards& held) {
         return (held.are({9, ten, jack, queen}) || held.are({8, 9, ten, jack})) && !held.oneSuit();
     }},
    {45, 46,  // Three to a straight flush with 9 or better: 9 J Q or 9 10 J.
     [](const Cards&, const Cards& held) {
         return held.oneSuit() && (held.are({9, jack, queen}) || held.are({9, ten, jack}));
     }},
    {47, 48,  // Any other four in a row, top card ten or lower (but not A 2 3 4).
     [](const Cards&, const Cards& held) {
         return held.size() == 4 && held.inARow() && held.sorted(false).back() <= ten && !held.has(ace);
     }},
    {49, 50,  // Three to a straight flush with face cards (8 9 J, 9 10 Q, 8 J Q, 9 Q K)
     [](const Cards&, const Cards& held) {
         return held.size() == 3 && toAStraightFlush(held) && held.countIf(isFace) >= 1;
     }},
    {51, 51,  // Three suited cards in a row from 3 4 5 up to 8 9 10.
     [](const Cards&, const Cards& held) {
         return held.size() == 3 && held.oneSuit() && held.inARow() && held.sorted(false).front() >= 3 &&
                held.sorted(false).back() <= ten;
     }},
    {52, 54,  // Two face cards of one suit.
     [](const Cards&, const Cards& held) { return held.size() == 2 && held.oneSuit() && held.countIf(isFace) == 2; }},
    {55, 55,  // Ace, king, queen and jack of mixed suits: keep all four.
     [](const Cards&, const Cards& held) { return held.are({ace, jack, queen, king}) && !held.oneSuit(); }},
    {56, 57,  // An ace and a face card of the same suit.
     [](const Cards&, const Cards& held) {
         return held.size() == 2 && held.oneSuit() && held.has(ace) && held.countIf(isFace) == 1;
     }},
    {58, 58,  // Other three-card straight flush draws: one gap, ten or lower (4 5 7)
     [](const Cards&, const Cards& held) {
         const std::vector<int> low = held.sorted(false);
         return held.size() == 3 && held.oneSuit() && held.allDifferent() && !held.has(ace) && low.back() <= ten &&
                low.back() - low.front() == 3;
     }},
    {59, 59,  // Other three-card straight flush draws: a face card on top of two gaps (7 8 J)
     [](const Cards&, const Cards& held) {
         const std::vector<int> low = held.sorted(false);
         return held.size() == 3 && held.oneSuit() && !held.has(ace) && isFace(low[2]) && low[1] <= ten &&
                low[2] - low[0] == 4;
     }},
    {60, 60,  // Other three-card straight flush draws: an ace with two of 2 3 4 5 of its suit
     [](const Cards&, const Cards& held) {
         const std::vector<int> low = held.sorted(false);
         return held.size() == 3 && held.oneSuit() && held.allDifferent() && low[0] == ace && low[1] >= 2 &&
                low[2] <= 5;
     }},
    {61, 61,  // Other three-card straight flush draws: 2 3 4 of one suit.
     [](const Cards&, const Cards& held) { return held.oneSuit() && held.are({2, 3, 4}); }},
    {62, 63,  // 9 J Q K, or an ace and a ten with two face cards: keep all four.
     [](const Cards&, const Cards& held) {
         return held.are({9, jack, queen, king}) ||
                (held.size() == 4 && held.allDifferent() && held.has(ace) && held.has(ten) &&
                 held.countIf(isFace) == 2);
     }},
    {64, 64,  // Jack, queen and king: keep the three.
     [](const Cards&, const Cards& held) { return held.are({jack, queen, king}); }},
    {65, 66,  // A jack and a ten of one suit.
     [](const Cards&, const Cards& held) { return held.are({ten, jack}) && held.oneSuit(); }},
    {67, 68,  // Two face cards; with an ace beside them, keep only the faces.
     [](const Cards&, const Cards& held) {
         return held.size() == 2 && held.allDifferent() && held.countIf(isFace) == 2;
     }},
    {69, 69,  // A queen and a ten of one suit, with no king or jack.
     [](const Cards& hand, const Cards& held) {
         return held.are({ten, queen}) && held.oneSuit() && !hand.has(king) && !hand.has(jack);
     }},
    {70, 70,  // An ace and one face card: keep both.
     [](const Cards&, const Cards& held) { return held.size() == 2 && held.has(ace) && held.countIf(isFace) == 1; }},
    {71, 71,  // One high card (jack, queen, king or ace): keep it alone.
     [](const Cards&, const Cards& held) { return held.size() == 1 && isHigh(held.values[0]); }},
    {72, 72,  // Three to a straight flush with two gaps, all ten or lower.
     [](const Cards&, const Cards& held) {
         const std::vector<int> low = held.sorted(false);
         return held.size() == 3 && held.oneSuit() && held.allDifferent() && !held.has(ace) && low.back() <= ten &&
                low.back() - low.front() == 4;
     }},
    {73, 73,  // None of these: throw all five away and draw five new cards.
     [](const Cards&, const Cards& held) { return held.size() == 0; }},
};

const Words& wordsOfRow(int row) {
    for (const Words& each : words) {
        if (row >= each.firstRow && row <= each.lastRow) return each;
    }
    throw std::logic_error("no words for row " + std::to_string(row));
}

TEST(ChartLineWords, EveryRowHasWordsToCheckOnce) {
    int next = 1;
    for (const Words& each : words) {
        EXPECT_EQ(each.firstRow, next);
        next = each.lastRow + 1;
    }
    EXPECT_EQ(next, chartRowCount + 1);
}

TEST(ChartLineWords, SayWhatEveryDealTheyDecideIsAndKeeps) {
    std::array<std::int64_t, chartRowCount + 1> deals{}, wrong{};
    std::array<std::string, chartRowCount + 1> firstWrong;
    forEveryDeal([&](const Deal& deal) {
        const ChartHold chart = chartHold(deal);
        ++deals[static_cast<std::size_t>(chart.row)];
        if (wordsOfRow(chart.row).claim(Cards::of(deal), Cards::of(deal, chart.held))) return;
        if (wrong[static_cast<std::size_t>(chart.row)]++ == 0) {
            firstWrong[static_cast<std::size_t>(chart.row)] = cardsText(deal) + " holding " + heldCardsText(deal, chart.held);
        }
    });
    std::int64_t all = 0;
    for (int row = 1; row <= chartRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row) + ", line " + std::to_string(chartLineOfRow(row)) + ": " +
                     chartRowClause(row));
        EXPECT_EQ(wrong[static_cast<std::size_t>(row)], 0) << "for example " << firstWrong[static_cast<std::size_t>(row)];
        all += deals[static_cast<std::size_t>(row)];
    }
    EXPECT_EQ(all, 2598960);
}

// A queen and a suited ten beside an ace, and no king or jack: the line of the queen and the
// ten, though the queen is not the highest card.
TEST(ChartLineWords, TheQueenAndTenLineTakesHandsWithAnAce) {
    const Deal deal{makeCard(4, ace), makeCard(2, queen), makeCard(2, ten), makeCard(1, 3), makeCard(3, 5)};
    const ChartHold chart = chartHold(deal);
    EXPECT_EQ(chart.row, 69);
    EXPECT_EQ(chartLineOfRow(chart.row), 22);
    EXPECT_EQ(chartLineText(22), "A queen and a ten of one suit, with no king or jack.");
}

// What a row shows of its line is the line's own words: one piece of them, or two joined by a
// blank, with the first letter made a capital; and it fits one row of the screen.
bool isPieceOf(std::string_view piece, std::string_view text) {
    if (text.find(piece) != std::string_view::npos) return true;
    if (piece.empty()) return false;
    std::string lower(piece);
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    return text.find(lower) != std::string_view::npos;
}

TEST(ChartLineWords, ARowShowsTheClauseOfItsLineThatDecidesIt) {
    for (int row = 1; row <= chartRowCount; ++row) {
        SCOPED_TRACE(row);
        const std::string clause = chartRowClause(row);
        const std::string_view line = chartLineText(chartLineOfRow(row));
        EXPECT_LE(clause.size(), longestClause) << clause;
        bool ofTheLine = isPieceOf(clause, line);
        for (std::size_t blank = clause.find(' '); !ofTheLine && blank != std::string::npos;
             blank = clause.find(' ', blank + 1)) {
            ofTheLine = isPieceOf(std::string_view(clause).substr(0, blank), line) &&
                        line.find(std::string_view(clause).substr(blank + 1)) != std::string_view::npos;
        }
        EXPECT_TRUE(ofTheLine) << clause;
    }
    struct Case {
        int row;
        const char* clause;
    };
    const Case cases[] = {
        {3, "Royal flush, straight flush or full house: keep all five."},
        {4, "Four of a kind: keep the four."},
        {5, "Three of a kind: keep the three."},
        {6, "Two pair: keep both pairs."},
        {11, "Four to a royal flush: keep them, even when that breaks up a flush"},
        {51, "Three suited cards in a row from 3 4 5 up to 8 9 10."},
        {59, "Other three-card straight flush draws: a face card on top of two gaps (7 8 J)"},
        {56, "An ace and a face card of the same suit."},
        {73, "None of these: throw all five away and draw five new cards."},
    };
    for (const Case& c : cases) EXPECT_EQ(chartRowClause(c.row), c.clause);
}

}  // namespace
}  // namespace dw::test
