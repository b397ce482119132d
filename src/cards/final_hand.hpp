#pragma once
// What five cards make once their wild cards are played as well as they can be: the kind of
// hand, and the values a pay line may ask about (the value of a four of a kind and of the card
// beside it, the value of a pair). Every machine's pay lines are kinds of hand, some of them
// only for some values.
//
// Five cards are summed up as they are dealt: a 3-bit count per value of the natural cards
// packed into one word, the set of natural values present, how many wild cards there are, and
// whether the natural cards share one suit. That is all any machine's pay lines look at: a
// wild card has no value and no suit of its own, and a flush needs only the natural cards in
// one suit.
#include <array>
#include <bit>
#include <cstdint>

#include "cards/card.hpp"

namespace dw {

// Highest first: a hand is the first kind in this order that it makes. A five of a kind and a
// wild royal flush never meet (the one needs the natural cards alike, the other all different),
// so their order is only the order the machines list them in.
enum class PokerHand : std::uint8_t {
    NaturalRoyalFlush,  // ten to ace of one suit without a wild card
    FourWilds,          // four wild cards (the four deuces), whatever the fifth
    WildRoyalFlush,
    FiveOfAKind,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    Pair,
    Nothing,
};
constexpr int pokerHandCount = 13;

namespace handsummary {

// Value v (1 ace .. 13 king) counts in bits 3(v-1) .. 3(v-1)+2.
constexpr std::uint64_t countUnit(int value) { return std::uint64_t{1} << (3 * (value - 1)); }
constexpr std::uint32_t valueBit(int value) { return std::uint32_t{1} << (value - 1); }

constexpr std::uint64_t lowBitsOfCounts = 01111111111111ULL;  // bit 0 of each of the 13 counts
constexpr std::uint32_t tenToAce = valueBit(1) | valueBit(10) | valueBit(11) | valueBit(12) | valueBit(13);

}  // namespace handsummary

struct HandSummary {
    std::uint64_t counts = 0;  // of the natural cards, packed as countUnit gives
    std::uint32_t values = 0;  // the natural values present, bit v-1 for value v
    int wilds = 0;             // 0 .. 4
    bool oneSuit = true;       // the natural cards share one suit (so does a single card, or none)
};

struct FinalHand {
    PokerHand kind = PokerHand::Nothing;
    int value = 0;   // a four of a kind's or a pair's value (1 ace .. 13 king), else 0
    int kicker = 0;  // the value of the card beside a four of a kind, else 0
    bool operator==(const FinalHand&) const = default;
};

namespace detail {

// Tables by the set of natural values present: how many values it holds, and whether some
// five values in a row (the ace low or high) hold them all, which is a straight once the wild
// cards fill the gaps. Tables, because without a popcount instruction in the target the
// library call costs more than the rest of the classification.
struct ValueSetFacts {
    std::array<std::uint8_t, 1 << 13> size{};
    std::array<bool, 1 << 13> inFiveInARow{};
};

constexpr ValueSetFacts makeValueSetFacts() {
    ValueSetFacts facts;
    for (std::size_t set = 1; set < facts.size.size(); ++set) {
        facts.size[set] = static_cast<std::uint8_t>(facts.size[set >> 1] + (set & 1));
    }
    for (std::size_t set = 0; set < facts.size.size(); ++set) {
        for (int lowest = 0; lowest < 9; ++lowest) {
            facts.inFiveInARow[set] = facts.inFiveInARow[set] || (set & ~(std::size_t{0x1F} << lowest)) == 0;
        }
        facts.inFiveInARow[set] = facts.inFiveInARow[set] || (set & ~std::size_t{handsummary::tenToAce}) == 0;
    }
    return facts;
}

inline constexpr ValueSetFacts valueSetFacts = makeValueSetFacts();

// The value of the lowest count marked in bits (each count's bit 0 stands for its value).
inline int lowestValue(std::uint64_t bits) { return std::countr_zero(bits) / 3 + 1; }

// Five natural cards: the kind follows from how many values they show, as in the game's own
// classification. This is most hands of every machine and all of most, in the innermost loops
// of the analysis, so it is here to be inlined.
inline FinalHand naturalHandOf(const HandSummary& hand) {
    using enum PokerHand;
    using namespace handsummary;
    const std::uint64_t counts = hand.counts;
    switch (valueSetFacts.size[hand.values]) {
        case 5: {
            const bool straight = valueSetFacts.inFiveInARow[hand.values];
            if (straight && hand.oneSuit) return {hand.values == tenToAce ? NaturalRoyalFlush : StraightFlush};
            if (hand.oneSuit) return {Flush};
            return {straight ? Straight : Nothing};
        }
        case 4:  // one pair: its count is 2, binary 010
            return {Pair, lowestValue((counts >> 1) & lowBitsOfCounts)};
        case 3: {  // a count of 3 is binary 011
            const std::uint64_t threes = counts & (counts >> 1) & lowBitsOfCounts;
            return threes != 0 ? FinalHand{ThreeOfAKind, lowestValue(threes)} : FinalHand{TwoPair};
        }
        default: {  // two values: a count of 4 is binary 100
            const std::uint64_t fours = (counts >> 2) & lowBitsOfCounts;
            if (fours == 0) return {FullHouse};
            return {FourOfAKind, lowestValue(fours), lowestValue(counts & ~(counts >> 1) & ~fours & lowBitsOfCounts)};
        }
    }
}

// One or more wild cards among the five.
FinalHand wildHandOf(const HandSummary& hand);

}  // namespace detail

inline FinalHand finalHandOf(const HandSummary& hand) {
    return hand.wilds == 0 ? detail::naturalHandOf(hand) : detail::wildHandOf(hand);
}

}  // namespace dw
