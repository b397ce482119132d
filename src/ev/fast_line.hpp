#pragma once
// The pay line of five cards in a few integer operations, for the loops that classify every
// hand of the deck. A hand is summed up as it is built: a 3-bit count per value packed into
// one word, the set of values present, and whether all five share a suit.
#include <array>
#include <cstdint>

#include "ev/pay_schedule.hpp"

namespace dw {

namespace fastline {

// Value v (1 ace .. 13 king) counts in bits 3(v-1) .. 3(v-1)+2.
constexpr std::uint64_t countUnit(int value) { return std::uint64_t{1} << (3 * (value - 1)); }
constexpr std::uint32_t valueBit(int value) { return std::uint32_t{1} << (value - 1); }

constexpr std::uint64_t lowBitsOfCounts = 01111111111111ULL;  // bit 0 of each of the 13 counts
constexpr std::uint64_t jacksOrBetterCounts = countUnit(1) | countUnit(11) | countUnit(12) | countUnit(13);
constexpr std::uint32_t tenToAce = valueBit(1) | valueBit(10) | valueBit(11) | valueBit(12) | valueBit(13);

// How many values a set of values holds. A table, because without a popcount instruction in
// the target the library call would cost more than the rest of the classification.
constexpr std::array<std::uint8_t, 1 << 13> makeValueCounts() {
    std::array<std::uint8_t, 1 << 13> counts{};
    for (std::size_t mask = 1; mask < counts.size(); ++mask) counts[mask] = counts[mask >> 1] + (mask & 1);
    return counts;
}
inline constexpr auto valueCountOf = makeValueCounts();

// Five values in a row are five bits in a row from the lowest one; the ace also plays high.
constexpr bool isStraight(std::uint32_t values) {
    return values == 0x1Fu * (values & (0u - values)) || values == tenToAce;
}

// 0-based card index (Card - 1), suit-major like Card itself.
constexpr int valueOfIndex(int index) { return index % 13 + 1; }
constexpr int suitOfIndex(int index) { return index / 13; }

}  // namespace fastline

// counts: the packed value counts of five cards; values: the values present as bits.
constexpr PayLine fastPayLine(std::uint64_t counts, std::uint32_t values, bool oneSuit) {
    using namespace fastline;
    switch (valueCountOf[values]) {
        case 5: {
            const bool straight = isStraight(values);
            if (straight && oneSuit) return values == tenToAce ? PayLine::RoyalFlush : PayLine::StraightFlush;
            if (oneSuit) return PayLine::Flush;
            return straight ? PayLine::Straight : PayLine::Loser;
        }
        case 4:  // one pair: its count is 2, binary 010
            return ((counts >> 1) & jacksOrBetterCounts) != 0 ? PayLine::HighPair : PayLine::Loser;
        case 3:  // a count of 3 is binary 011
            return (counts & (counts >> 1) & lowBitsOfCounts) != 0 ? PayLine::ThreeOfAKind : PayLine::TwoPair;
        default:  // two values: a count of 4 is binary 100
            return ((counts >> 2) & lowBitsOfCounts) != 0 ? PayLine::FourOfAKind : PayLine::FullHouse;
    }
}

// Five distinct 0-based card indexes in any order.
constexpr PayLine fastPayLine(const int* five) {
    using namespace fastline;
    std::uint64_t counts = 0;
    std::uint32_t values = 0;
    bool oneSuit = true;
    for (int i = 0; i < 5; ++i) {
        counts += countUnit(valueOfIndex(five[i]));
        values |= valueBit(valueOfIndex(five[i]));
        oneSuit = oneSuit && suitOfIndex(five[i]) == suitOfIndex(five[0]);
    }
    return fastPayLine(counts, values, oneSuit);
}

}  // namespace dw
