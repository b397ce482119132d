#include "cards/hand_analysis.hpp"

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

    for (int suit = 1; suit <= 4 && a.flushSuit == 0; ++suit) {
        int count = 0;
        for (int k = 0; k < 5; ++k) {
            if (u[k] == suit && ++count > 2) {
                a.flushSuit = suit;
                break;
            }
        }
    }
    if (a.flushSuit != 0) {
        for (int k = 0; k < 5; ++k) {
            if (u[k] == a.flushSuit) a.flushValues[a.flushCount++] = s[k];
        }
    }

    for (int k = 0; k < 4; ++k) {
        if (s[k] == s[k + 1]) {
            a.pairValues[a.pairCount++] = s[k + 1];
            if (isHigh(s[k + 1])) ++a.highPairCount;
        }
    }

    for (int k = 0; k < 5; ++k) {
        if (isHigh(s[k])) ++a.highCount;
        if (s[k] == 1) ++a.aceCount;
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
