#include "cards/hand_category.hpp"

#include <array>

#include "cards/hand_analysis.hpp"

namespace dw {

HandCategory classifyHand(const FiveValues& values, const FiveSuits& suits) {
    return classifyHand(analyseHand(values, suits));
}

HandCategory classifyHand(const HandAnalysis& a) {
    const auto& s = a.sortedValues;
    if (a.flushCount == 5 && a.madeHand == 6) return HandCategory::RoyalFlush;
    if (a.flushCount == 5 && a.madeHand == 5) return HandCategory::StraightFlush;
    if (a.pairCount == 3 && s[0] == s[1] && s[3] == s[4]) return HandCategory::FullHouse;
    if (a.pairCount == 3) return HandCategory::FourOfAKind;
    if (a.flushCount == 5) return HandCategory::Flush;
    if (a.madeHand == 5 || a.madeHand == 6) return HandCategory::Straight;
    if (a.madeHand == 4) return HandCategory::ThreeOfAKind;
    if (a.pairCount == 2) return HandCategory::TwoPair;
    if (a.highPairCount == 1) return HandCategory::HighPair;
    if (a.pairCount == 1) return HandCategory::LowPair;
    return HandCategory::Nothing;
}

std::string_view categoryName(HandCategory category) {
    static constexpr std::array<std::string_view, 11> names{
        "RoyalFlush", "StraightFlush", "FullHouse", "FourOfAKind", "Flush",   "Straight",
        "ThreeOfAKind", "TwoPair",     "HighPair",  "LowPair",     "Nothing",
    };
    return names[static_cast<std::size_t>(category)];
}

}  // namespace dw
