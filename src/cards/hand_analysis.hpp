#pragma once
// The handful of counts and short lists that the chart and the hand evaluation decide from.
#include <array>

#include "cards/card.hpp"

namespace dw {

struct HandAnalysis {
    std::array<int, 5> sortedValues{};  // s1..s5, ace = 1 lowest; equal values keep shown order
    std::array<int, 5> sortedSuits{};   // u1..u5, the suit of the card at the same sorted place
    int flushSuit = 0;                  // the suit three or more cards share, else 0
    int flushCount = 0;                 // 0, 3, 4 or 5
    std::array<int, 5> flushValues{};   // f1..f5: values of the flushSuit cards ascending, then 0
    int pairCount = 0;                  // equal neighbours in sortedValues, 0..3
    std::array<int, 3> pairValues{};    // value of each equal neighbour pair, in examination order
    int highPairCount = 0;              // equal neighbour pairs of an ace or a face card
    int highCount = 0;                  // aces, jacks, queens and kings
    int aceCount = 0;
    int madeHand = 0;                   // 4 trips, 5 five in a row ace low, 6 ten to ace, else 0
    bool operator==(const HandAnalysis&) const = default;
};

HandAnalysis analyseHand(const FiveValues& values, const FiveSuits& suits);

// What the analysis and the classification both work out from the values in ascending order.
namespace detail {
inline bool isHigh(int value) { return value == 1 || value > 10; }
// HandAnalysis::madeHand of the sorted values with that many equal neighbours.
inline int madeHandOf(const std::array<int, 5>& s, int pairCount) {
    const bool trips = (s[0] == s[1] && s[1] == s[2]) || (s[1] == s[2] && s[2] == s[3]) ||
                       (s[2] == s[3] && s[3] == s[4]);
    if (pairCount == 2 && trips) return 4;
    if (pairCount == 0 && s[4] - s[0] == 4) return 5;
    if (pairCount == 0 && s[0] == 1 && s[4] == 13 && s[4] - s[1] == 3) return 6;
    return 0;
}
}  // namespace detail

}  // namespace dw
