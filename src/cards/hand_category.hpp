#pragma once
#include <string_view>

#include "cards/card.hpp"
#include "cards/hand_analysis.hpp"

namespace dw {

// In the order the classification tests them: the first test that holds decides.
enum class HandCategory {
    RoyalFlush,
    StraightFlush,
    FullHouse,
    FourOfAKind,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    HighPair,
    LowPair,
    Nothing,
};

HandCategory classifyHand(const FiveValues& values, const FiveSuits& suits);
// The same from the analysis of the cards, when it is at hand already.
HandCategory classifyHand(const HandAnalysis& analysis);

// The enumerator's own name, e.g. "LowPair" (used by the command-line tools).
std::string_view categoryName(HandCategory category);

}  // namespace dw
