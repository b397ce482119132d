#include "cards/hand_analysis.hpp"

#include <cstdint>

#include "cards/sort_five.hpp"

namespace dw {

namespace {

bool isHigh(int value) { return value == 1 || value > 10; }

}  // namespace

HandAnalysis analyseHand(const FiveValues& values, const FiveSuits& suits) {
    HandAnalysis a;
    auto& s = a.sortedValues;
    auto& u = a.sortedSuits;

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
    for (int suit = 1; suit <= 4; ++suit) {
        if ((suitCounts >> (8 * (suit - 1)) & 0xFF) >= 3) a.flushSuit = suit;
    }
    if (a.flushSuit != 0) {
        // Each value is written at the next place and kept there only if its suit matches.
        for (int k = 0; k < 5; ++k) {
            a.flushValues[a.flushCount] = s[k];
            a.flushCount += u[k] == a.flushSuit;
        }
        for (int k = a.flushCount; k < 5; ++k) a.flushValues[k] = 0;
    }

    std::array<int, 4> pairs{};  // the same way, at most one per neighbour
    for (int k = 0; k < 4; ++k) {
        const bool pair = s[k] == s[k + 1];
        pairs[a.pairCount] = s[k + 1];
        a.pairCount += pair;
        a.highPairCount += pair && isHigh(s[k + 1]);
    }
    for (int i = 0; i < a.pairCount && i < 3; ++i) a.pairValues[i] = pairs[i];

    for (int k = 0; k < 5; ++k) {
        a.highCount += isHigh(s[k]);
        a.aceCount += s[k] == 1;
    }

    const bool trips = (s[0] == s[1] && s[1] == s[2]) || (s[1] == s[2] && s[2] == s[3]) ||
                       (s[2] == s[3] && s[3] == s[4]);
    if (a.pairCount == 2 && trips) {
        a.madeHand = 4;
    } else if (a.pairCount == 0 && s[4] - s[0] == 4) {
        a.madeHand = 5;
    } else if (a.pairCount == 0 && s[0] == 1 && s[4] == 13 && s[4] - s[1] == 3) {
        a.madeHand = 6;
    }
    return a;
}

}  // namespace dw
