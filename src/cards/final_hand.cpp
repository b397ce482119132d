#include "cards/final_hand.hpp"

namespace dw::detail {

namespace {

using namespace handsummary;

// The highest value among the counts marked in bits, the ace above the king.
int highestValue(std::uint64_t bits) {
    if ((bits & 1) != 0) return 1;
    return (63 - std::countl_zero(bits)) / 3 + 1;
}

}  // namespace

FinalHand wildHandOf(const HandSummary& hand) {
    using enum PokerHand;
    const int wilds = hand.wilds;
    if (wilds >= 4) return {FourWilds};

    // Each count's bit 0 marks its value when the count is 4 (binary 100), 3 (011), 2 (010), 1.
    const std::uint64_t counts = hand.counts;
    const std::uint64_t fours = (counts >> 2) & lowBitsOfCounts;
    const std::uint64_t threes = counts & (counts >> 1) & lowBitsOfCounts;
    const std::uint64_t twos = (counts >> 1) & ~counts & lowBitsOfCounts;
    const std::uint64_t present = (counts | counts >> 1 | counts >> 2) & lowBitsOfCounts;
    const int largest = fours != 0 ? 4 : threes != 0 ? 3 : twos != 0 ? 2 : present != 0 ? 1 : 0;
    const std::uint64_t ofLargest = fours != 0 ? fours : threes != 0 ? threes : twos != 0 ? twos : present;

    // The wild cards fill the gaps of a straight whose values the natural cards all differ in.
    const int distinct = valueSetFacts.size[hand.values];
    const bool straight = distinct == 5 - wilds && valueSetFacts.inFiveInARow[hand.values];
    if (straight && hand.oneSuit) return {(hand.values & ~tenToAce) == 0 ? WildRoyalFlush : StraightFlush};
    if (largest + wilds >= 5) return {FiveOfAKind, highestValue(ofLargest)};
    if (largest + wilds >= 4) {
        const int value = highestValue(ofLargest);
        const std::uint64_t others = present & ~(std::uint64_t{1} << (3 * (value - 1)));
        return {FourOfAKind, value, others != 0 ? lowestValue(others) : 0};
    }
    // Two pairs and a wild card: the only full house a wild card makes that is not more.
    if (distinct == 2) return {FullHouse};
    if (hand.oneSuit) return {Flush};
    if (straight) return {Straight};
    if (largest + wilds >= 3) return {ThreeOfAKind, highestValue(ofLargest)};
    // One wild card and four natural cards of four values: it pairs the highest.
    return {Pair, highestValue(ofLargest)};
}

}  // namespace dw::detail
