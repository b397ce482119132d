#pragma once
// What each of the 32 holds of a dealt hand brings: the final hands over every draw, line by
// line, and the exact value per coin bet.
#include <array>
#include <cstdint>

#include "cards/card.hpp"
#include "cards/hold_mask.hpp"
#include "ev/draw_tables.hpp"

namespace dw {

using DealtCards = std::array<Card, 5>;  // five different cards in shown order

// A hold as the set of held shown positions: bit i is set when position i + 1 is held.
using HeldSet = int;
constexpr int holdCount = 32;
constexpr HeldSet heldNone = 0;
constexpr HeldSet heldAll = holdCount - 1;

HeldSet heldSetOf(const HoldMask& mask);
HoldMask holdMaskOf(HeldSet held);
int heldCount(HeldSet held);

// Indexed by HeldSet; each entry sums to the number of possible draws for that hold.
using HoldCounts = std::array<LineCounts, holdCount>;

// From the tables: 32 lookups and inclusion-exclusion, well under a microsecond.
HoldCounts countHolds(const DrawTables& tables, const DealtCards& cards);

// For a single hand, without the tables: every five-card hand of the deck is one draw of the
// hold made of the dealt cards it contains, so one pass over the deck fills all 32 holds.
HoldCounts countHoldsByDeckPass(const DealtCards& cards, int threads = 0);

// The value of a hold per coin bet, paid / draws exactly.
struct HoldValue {
    std::int64_t paid = 0;  // pay per coin summed over every draw
    int discards = 0;
    std::int64_t draws() const { return drawCount(discards); }
    // The value over the common denominator drawDenominator, for exact comparisons.
    std::int64_t scaled() const { return paid * drawWeight(discards); }
    bool operator==(const HoldValue&) const = default;
};

HoldValue holdValue(const LineCounts& counts, HeldSet held, const PaySchedule& schedule);

std::array<HoldValue, holdCount> holdValues(const HoldCounts& counts, const PaySchedule& schedule);

// The first hold of the highest value, trying holds in ascending HeldSet order.
HeldSet bestHold(const std::array<HoldValue, holdCount>& values);

}  // namespace dw
