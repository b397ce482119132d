#include "advisor/chart.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace dw {

namespace {

// The analysis in the chart's own notation, 1-based so that a row reads like the chart:
// s1..s5 sorted values, u1..u5 their suits, f1..f5 the flush-suit values (0 past fc).
struct Terms {
    int fc = 0;
    int flushSuit = 0;
    std::array<int, 6> s{};
    std::array<int, 6> u{};
    std::array<int, 6> f{};
    int pairs = 0;
    int highPairs = 0;
    int highs = 0;
    int aces = 0;
    int made = 0;
    int firstPair = 0;
    int secondPair = 0;
};

Terms termsOf(const HandAnalysis& a) {
    Terms t;
    t.fc = a.flushCount;
    t.flushSuit = a.flushSuit;
    for (int k = 0; k < 5; ++k) {
        t.s[k + 1] = a.sortedValues[k];
        t.u[k + 1] = a.sortedSuits[k];
        t.f[k + 1] = a.flushValues[k];
    }
    t.pairs = a.pairCount;
    t.highPairs = a.highPairCount;
    t.highs = a.highCount;
    t.aces = a.aceCount;
    t.made = a.madeHand;
    t.firstPair = a.pairValues[0];
    t.secondPair = a.pairValues[1];
    return t;
}

using T = const Terms&;
using Condition = bool (*)(T);
using enum HoldSelection;

struct Row {
    int number;
    Condition holds;
    HoldSelection selection;
    int placeA = 0;  // KeepHighOfSuit: the sorted place whose suit is kept; KeepSortedCards: one place
    int placeB = 0;  // KeepSortedCards: the other place
};

// The order is the strategy: a hand takes the first row whose condition holds, and several
// conditions also match hands that an earlier row has already taken.
constexpr std::array<Row, chartRowCount> chart{{
    // made hands
    {1, [](T t) { return t.fc == 5 && t.made == 6; }, KeepAll},
    {2, [](T t) { return t.fc == 5 && t.made == 5; }, KeepAll},
    {3, [](T t) { return t.pairs == 3 && t.s[1] == t.s[2] && t.s[4] == t.s[5]; }, KeepAll},
    {4, [](T t) { return t.pairs == 3; }, KeepFirstPairValue},
    {5, [](T t) { return t.made == 4; }, KeepFirstPairValue},
    {6, [](T t) { return t.pairs == 2; }, KeepBothPairs},
    // four to a royal flush, and flushes broken up for one
    {7, [](T t) { return t.fc == 4 && t.f[1] == 10; }, KeepFlushSuit},
    {8, [](T t) { return t.fc == 4 && t.f[1] == 1 && t.f[2] == 11; }, KeepFlushSuit},
    {9, [](T t) { return t.fc == 4 && t.f[1] == 1 && t.f[2] == 10; }, KeepFlushSuit},
    {10, [](T t) { return t.fc == 5 && t.aces == 0 && t.f[2] == 10; }, KeepRoyalCards},
    {11, [](T t) { return t.fc == 5 && t.aces == 1 && t.f[3] == 11; }, KeepRoyalCards},
    {12, [](T t) { return t.fc == 5 && t.aces == 1 && t.f[3] == 10; }, KeepRoyalCards},
    {13, [](T t) { return t.fc == 5; }, KeepFlushSuit},
    {14, [](T t) { return t.made == 5 || t.made == 6; }, KeepAll},
    // four to a straight flush
    {15, [](T t) { return t.fc == 4 && t.f[1] == 9 && t.f[4] - t.f[1] == 3; }, KeepFlushSuit},
    {16, [](T t) { return t.fc == 4 && t.f[1] == 8 && t.f[4] - t.f[1] == 3; }, KeepFlushSuit},
    {17, [](T t) { return t.fc == 4 && t.f[4] <= 10 && t.f[4] - t.f[1] == 3; }, KeepFlushSuit},
    {18, [](T t) { return t.fc == 4 && t.f[1] == 9 && t.f[4] - t.f[1] == 4; }, KeepFlushSuit},
    {19, [](T t) { return t.fc == 4 && t.f[3] >= 11 && t.f[4] - t.f[1] == 4; }, KeepFlushSuit},
    {20, [](T t) { return t.fc == 4 && t.f[4] >= 11 && t.f[4] - t.f[1] == 4; }, KeepFlushSuit},
    {21, [](T t) { return t.fc == 4 && t.f[4] <= 10 && t.f[4] - t.f[1] == 4; }, KeepFlushSuit},
    {22, [](T t) { return t.pairs == 1 && t.highPairs == 1; }, KeepFirstPairValue},
    // three to a royal flush, alone or among four suited cards
    {23, [](T t) { return t.fc == 3 && t.f[1] == 11 && t.f[3] == 13; }, KeepRoyalCards},
    {24, [](T t) { return t.fc == 4 && t.f[2] == 11 && t.f[4] == 13; }, KeepRoyalCards},
    {25, [](T t) { return t.fc == 3 && t.f[1] == 10 && t.f[3] - t.f[1] == 2; }, KeepRoyalCards},
    {26, [](T t) { return t.fc == 4 && t.f[2] == 10 && t.f[4] - t.f[2] == 2; }, KeepRoyalCards},
    {27, [](T t) { return t.fc == 3 && t.f[1] == 1 && t.f[2] >= 11; }, KeepRoyalCards},
    {28, [](T t) { return t.fc == 4 && t.f[1] == 1 && t.f[3] >= 11; }, KeepRoyalCards},
    {29, [](T t) { return t.fc == 3 && t.f[1] == 10; }, KeepRoyalCards},
    {30, [](T t) { return t.fc == 4 && t.f[2] == 10; }, KeepRoyalCards},
    {31, [](T t) { return t.fc == 3 && t.f[1] == 1 && t.f[2] == 10; }, KeepRoyalCards},
    {32, [](T t) { return t.fc == 4 && t.f[1] == 1 && t.f[3] == 10; }, KeepRoyalCards},
    // four to a flush
    {33, [](T t) { return t.fc == 4 && t.f[1] >= 2 && t.f[2] <= 10 && t.f[3] >= 11; }, KeepFlushSuit},
    {34, [](T t) { return t.fc == 4 && t.f[1] == 1 && t.f[3] <= 10 && t.f[4] >= 11; }, KeepFlushSuit},
    {35, [](T t) { return t.fc == 4 && t.f[1] >= 2 && t.f[3] <= 10 && t.f[4] >= 11; }, KeepFlushSuit},
    {36, [](T t) { return t.fc == 4 && t.f[1] == 1 && t.f[4] <= 10; }, KeepFlushSuit},
    {37, [](T t) { return t.fc == 4 && t.f[1] >= 1 && t.f[4] <= 10; }, KeepFlushSuit},
    {38, [](T t) { return t.aces == 0 && t.highs == 3 && t.s[5] - t.s[2] == 3; }, KeepFacesAndFirstTen},
    {39, [](T t) { return t.pairs == 1; }, KeepFirstPairValue},
    // five different values from here on: open-ended and inside straight draws
    {40, [](T t) { return t.aces == 0 && t.highs == 2 && t.s[5] - t.s[2] == 3; }, KeepNineToKing},
    {41, [](T t) { return t.aces == 1 && t.highs == 3 && t.s[5] - t.s[2] == 3; }, KeepNineToKing},
    {42, [](T t) { return t.aces == 0 && t.highs == 1 && t.s[5] - t.s[2] == 3; }, KeepEightToJack},
    {43, [](T t) { return t.aces == 0 && t.highs == 2 && t.s[4] - t.s[1] == 3; }, KeepEightToJack},
    {44, [](T t) { return t.aces == 1 && t.highs == 2 && t.s[5] - t.s[2] == 3; }, KeepEightToJack},
    {45, [](T t) { return t.fc == 3 && t.f[1] <= 10 && t.f[2] >= 11 && t.f[3] - t.f[1] == 3; }, KeepSuitedNineUp},
    {46, [](T t) { return t.fc == 3 && t.f[1] == 9 && t.f[3] == 11; }, KeepSuitedNineUp},
    {47, [](T t) { return t.s[5] <= 10 && t.s[5] - t.s[2] == 3; }, KeepTopRun},
    {48, [](T t) { return t.s[1] >= 2 && t.s[4] - t.s[1] == 3; }, KeepBottomRun},
    {49, [](T t) { return t.fc == 3 && t.f[2] >= 11 && t.f[3] - t.f[1] == 4; }, KeepFlushSuit},
    {50, [](T t) { return t.fc == 3 && t.f[2] <= 10 && t.f[3] >= 11 && t.f[3] - t.f[1] == 3; }, KeepFlushSuit},
    {51, [](T t) { return t.f[1] >= 3 && t.f[3] <= 10 && t.f[3] - t.f[1] == 2; }, KeepFlushSuit},
    // suited high cards
    {52, [](T t) { return t.s[4] >= 11 && t.u[4] == t.u[5]; }, KeepHighOfSuit, 5},
    {53, [](T t) { return t.s[3] >= 11 && t.u[3] == t.u[4]; }, KeepHighOfSuit, 4},
    {54, [](T t) { return t.s[3] >= 11 && t.u[3] == t.u[5]; }, KeepHighOfSuit, 5},
    {55, [](T t) { return t.highs == 4; }, KeepHighCards},
    {56, [](T t) { return t.aces == 1 && t.highs >= 2 && t.u[1] == t.u[5]; }, KeepHighOfSuit, 5},
    {57, [](T t) { return t.aces == 1 && t.highs >= 3 && t.u[1] == t.u[4]; }, KeepHighOfSuit, 4},
    // three to a straight flush, low
    {58, [](T t) { return t.fc == 3 && t.f[1] >= 2 && t.f[3] <= 10 && t.f[3] - t.f[1] == 3; }, KeepFlushSuit},
    {59, [](T t) { return t.fc == 3 && t.f[1] >= 2 && t.f[2] <= 10 && t.f[3] >= 11 && t.f[3] - t.f[1] == 4; }, KeepFlushSuit},
    {60, [](T t) { return t.fc == 3 && t.f[1] == 1 && t.f[3] - t.f[1] <= 4; }, KeepFlushSuit},
    {61, [](T t) { return t.f[1] == 2 && t.f[3] == 4; }, KeepFlushSuit},
    // unsuited high cards, and a ten suited with a jack or queen
    {62, [](T t) { return t.aces == 0 && t.highs == 3 && t.s[2] == 9; }, KeepNineUpAndAces},
    {63, [](T t) { return t.aces == 1 && t.highs == 3 && t.s[3] == 10; }, KeepTenUpAndAces},
    {64, [](T t) { return t.aces == 0 && t.highs == 3; }, KeepFaces},
    {65, [](T t) { return t.s[5] == 11 && t.s[4] == 10 && t.u[4] == t.u[5]; }, KeepSortedCards, 4, 5},
    {66, [](T t) { return t.s[4] == 11 && t.s[3] == 10 && t.u[3] == t.u[4]; }, KeepSortedCards, 3, 4},
    {67, [](T t) { return t.aces == 0 && t.highs == 2; }, KeepFaces},
    {68, [](T t) { return t.aces == 1 && t.highs == 3; }, KeepFaces},
    {69, [](T t) { return t.s[5] == 12 && t.s[4] == 10 && t.u[4] == t.u[5]; }, KeepSortedCards, 4, 5},
    {70, [](T t) { return t.aces == 1 && t.highs == 2; }, KeepHighCards},
    {71, [](T t) { return t.highs == 1; }, KeepHighCards},
    {72, [](T t) { return t.fc == 3 && t.f[1] >= 2 && t.f[3] <= 10 && t.f[3] - t.f[1] == 4; }, KeepFlushSuit},
    {73, [](T) { return true; }, DiscardAll},
}};

constexpr bool numberedInOrder() {
    for (std::size_t i = 0; i < chart.size(); ++i) {
        if (chart[i].number != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(numberedInOrder(), "chart rows must be numbered 1..73 in order");

bool isHigh(int value) { return value == 1 || value >= 11; }

// Whether the row's selection holds the card (value, suit); earlierTen says whether a ten
// is shown to the left of it.
bool keeps(const Row& row, const Terms& t, int value, int suit, bool earlierTen) {
    switch (row.selection) {
        case KeepAll:
            return true;
        case DiscardAll:
            return false;
        case KeepFlushSuit:
            return suit == t.flushSuit;
        case KeepRoyalCards:
            return suit == t.flushSuit && (value >= 10 || value == 1);
        case KeepSuitedNineUp:
            return suit == t.flushSuit && value >= 9;
        case KeepFirstPairValue:
            return value == t.firstPair;
        case KeepBothPairs:
            return value == t.firstPair || value == t.secondPair;
        case KeepHighOfSuit:
            return suit == t.u[row.placeA] && isHigh(value);
        case KeepSortedCards:
            return (value == t.s[row.placeA] && suit == t.u[row.placeA]) ||
                   (value == t.s[row.placeB] && suit == t.u[row.placeB]);
        case KeepFaces:
            return value >= 11;
        case KeepHighCards:
            return isHigh(value);
        case KeepNineToKing:
            return value >= 9;
        case KeepEightToJack:
            return value >= 8 && value <= 11;
        case KeepTopRun:
            return value >= t.s[2] && value <= t.s[5];
        case KeepBottomRun:
            return value >= t.s[1] && value <= t.s[4];
        case KeepNineUpAndAces:
            return value >= 9 || value == 1;
        case KeepTenUpAndAces:
            return value >= 10 || value == 1;
        case KeepFacesAndFirstTen:
            // With two tens the one shown first is held; the play check accepts the other.
            return value >= 11 || (value == 10 && !earlierTen);
    }
    return false;
}

// The first row whose condition holds. Every row's condition is tried, each to a bit of its
// own, and the lowest bit set decides: with the cards at random, whether a row holds is as
// good as random too, and a run of tests that stopped at the first row that held mispredicted
// its way down the chart. With the table constant, each condition is compiled in place
// rather than called through its pointer. The last row always holds.
template <std::size_t... rows>
const Row& firstRowThatHolds(const Terms& terms, std::index_sequence<rows...>) {
    std::array<std::uint64_t, 2> holding{};
    static_cast<void>(((holding[rows / 64] |= std::uint64_t{chart[rows].holds(terms)} << (rows % 64)), ...));
    const int first = holding[0] != 0 ? std::countr_zero(holding[0]) : 64 + std::countr_zero(holding[1]);
    return chart[static_cast<std::size_t>(first)];
}

// The cards a row's selection keeps of the hand, whether or not its condition holds.
HoldMask selectionOf(const Row& row, const Terms& terms, const FiveValues& values, const FiveSuits& suits) {
    HoldMask mask = holdAll;
    bool earlierTen = false;
    for (int i = 0; i < 5; ++i) {
        mask[i] = keeps(row, terms, values[i], suits[i], earlierTen) ? 0 : 1;
        if (values[i] == 10) earlierTen = true;
    }
    return mask;
}

}  // namespace

int rowKeeping(const FiveValues& shownValues, const FiveSuits& shownSuits, const HoldMask& hold) {
    const Terms terms = termsOf(analyseHand(shownValues, shownSuits));
    for (const Row& row : chart) {
        if (row.holds(terms) && selectionOf(row, terms, shownValues, shownSuits) == hold) return row.number;
    }
    return 0;
}

Advice adviseHand(const FiveValues& shownValues, const FiveSuits& shownSuits) {
    Advice advice;
    advice.analysis = analyseHand(shownValues, shownSuits);
    const Terms terms = termsOf(advice.analysis);

    const Row* decided = &firstRowThatHolds(terms, std::make_index_sequence<chartRowCount>{});
    advice.row = decided->number;
    advice.tenAllowance = decided->selection == KeepFacesAndFirstTen;

    bool earlierTen = false;
    for (int i = 0; i < 5; ++i) {
        const bool held = keeps(*decided, terms, shownValues[i], shownSuits[i], earlierTen);
        advice.chartPlay[i] = held ? 0 : 1;
        if (shownValues[i] == 10) earlierTen = true;
    }
    advice.correctPlay = advice.chartPlay;
    return advice;
}

}  // namespace dw
