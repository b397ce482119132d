#include "cards/hand_analysis.hpp"

#include <cstdint>

#include "cards/sort_five.hpp"

namespace dw {

HandAnalysis analyseHand(const FiveValues& values, const FiveSuits& suits) {
    // Every field worked out in a variable of its own and the analysis made from them at the
    // end, each field written once: a default analysis filled in afterwards was first zeroed
    // with a string instruction, whose start-up alone was a tenth of the analysis.
    std::array<int, 5> s;
    std::array<int, 5> u;

    // Cards of equal value keep their shown order, so the suit at a tied place depends on
    // where the cards were dealt: sorted by value and then shown position, in one number per
    // card.
    std::array<int, 5> order;
    for (int k = 0; k < 5; ++k) order[k] = values[k] * 8 + k;
    sortFive(order);
    for (int k = 0; k < 5; ++k) {
        s[k] = order[k] >> 3;
        u[k] = suits[order[k] & 7];
    }

    // Counted without a branch per card: which cards match differs from hand to hand, and
    // this runs for every hand the chart or the exact analysis looks at. Only one suit can
    // have three of five cards.
    // Each card of suits 1-4 adds one to its suit's byte of a word: the four counts in one
    // sum, where counting each suit over the five cards took twenty compares.
    std::uint32_t suitCounts = 0;
    for (int k = 0; k < 5; ++k) {
        const bool ofASuit = u[k] >= 1 && u[k] <= 4;
        suitCounts += static_cast<std::uint32_t>(ofASuit) << (8 * ((u[k] - 1) & 3));
    }
    int flushSuit = 0;
    for (int suit = 1; suit <= 4; ++suit) {
        if ((suitCounts >> (8 * (suit - 1)) & 0xFF) >= 3) flushSuit = suit;
    }
    int flushCount = 0;
    std::array<int, 5> flushValues{};
    if (flushSuit != 0) {
        // Each value is written at the next place and kept there only if its suit matches.
        for (int k = 0; k < 5; ++k) {
            flushValues[flushCount] = s[k];
            flushCount += u[k] == flushSuit;
        }
        for (int k = flushCount; k < 5; ++k) flushValues[k] = 0;
    }

    std::array<int, 4> pairs{};  // the same way, at most one per neighbour
    int pairCount = 0;
    int highPairCount = 0;
    for (int k = 0; k < 4; ++k) {
        const bool pair = s[k] == s[k + 1];
        pairs[pairCount] = s[k + 1];
        pairCount += pair;
        highPairCount += pair && detail::isHigh(s[k + 1]);
    }
    std::array<int, 3> pairValues{};
    for (int i = 0; i < pairCount && i < 3; ++i) pairValues[i] = pairs[i];

    int highCount = 0;
    int aceCount = 0;
    for (int k = 0; k < 5; ++k) {
        highCount += detail::isHigh(s[k]);
        aceCount += s[k] == 1;
    }

    const int madeHand = detail::madeHandOf(s, pairCount);
    return {.sortedValues = s,
            .sortedSuits = u,
            .flushSuit = flushSuit,
            .flushCount = flushCount,
            .flushValues = flushValues,
            .pairCount = pairCount,
            .pairValues = pairValues,
            .highPairCount = highPairCount,
            .highCount = highCount,
            .aceCount = aceCount,
            .madeHand = madeHand};
}

}  // namespace dw
