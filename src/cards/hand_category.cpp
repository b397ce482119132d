#include "cards/hand_category.hpp"

#include <array>

#include "cards/hand_analysis.hpp"
#include "cards/sort_five.hpp"

namespace dw {

namespace {

// The classification from the few parts of an analysis it reads.
HandCategory categoryOf(const std::array<int, 5>& s, bool fiveOfASuit, int madeHand, int pairCount,
                        int highPairCount) {
    if (fiveOfASuit && madeHand == 6) return HandCategory::RoyalFlush;
    if (fiveOfASuit && madeHand == 5) return HandCategory::StraightFlush;
    if (pairCount == 3 && s[0] == s[1] && s[3] == s[4]) return HandCategory::FullHouse;
    if (pairCount == 3) return HandCategory::FourOfAKind;
    if (fiveOfASuit) return HandCategory::Flush;
    if (madeHand == 5 || madeHand == 6) return HandCategory::Straight;
    if (madeHand == 4) return HandCategory::ThreeOfAKind;
    if (pairCount == 2) return HandCategory::TwoPair;
    if (highPairCount == 1) return HandCategory::HighPair;
    if (pairCount == 1) return HandCategory::LowPair;
    return HandCategory::Nothing;
}

}  // namespace

HandCategory classifyHand(const FiveValues& values, const FiveSuits& suits) {
    // Only those parts of the analysis, worked out as it works them out: every hand played is
    // classified once drawn, and the whole analysis (the suits in sorted order, the flush
    // suit's values, the pair values, the counts of high cards) was most of the scoring's time.
    std::array<int, 5> s = values;
    sortFive(s);
    // The analysis counts only suits 1-4, and five of one of them is a flush count of five.
    const bool fiveOfASuit = suits[0] >= 1 && suits[0] <= 4 && suits[1] == suits[0] && suits[2] == suits[0] &&
                             suits[3] == suits[0] && suits[4] == suits[0];
    int pairCount = 0;
    int highPairCount = 0;
    for (int k = 0; k < 4; ++k) {
        const bool pair = s[k] == s[k + 1];
        pairCount += pair;
        highPairCount += pair && detail::isHigh(s[k + 1]);
    }
    return categoryOf(s, fiveOfASuit, detail::madeHandOf(s, pairCount), pairCount, highPairCount);
}

HandCategory classifyHand(const HandAnalysis& a) {
    return categoryOf(a.sortedValues, a.flushCount == 5, a.madeHand, a.pairCount, a.highPairCount);
}

std::string_view categoryName(HandCategory category) {
    static constexpr std::array<std::string_view, 11> names{
        "RoyalFlush", "StraightFlush", "FullHouse", "FourOfAKind", "Flush",   "Straight",
        "ThreeOfAKind", "TwoPair",     "HighPair",  "LowPair",     "Nothing",
    };
    return names[static_cast<std::size_t>(category)];
}

}  // namespace dw
