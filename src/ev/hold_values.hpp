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

// From the tables of the hand's machine: 32 lookups and inclusion-exclusion, well under a
// microsecond.
HoldCounts countHolds(const DrawTables& tables, const DealtCards& cards);

// For a single hand of the trainer's machine, without the tables: every five-card hand of the
// deck is one draw of the hold made of the dealt cards it contains, so one pass over the deck
// fills all 32 holds.
HoldCounts countHoldsByDeckPass(const DealtCards& cards, int threads = 0);

// The value of a hold per coin bet, paid / draws exactly.
struct HoldValue {
    std::int64_t paid = 0;  // pay per coin summed over every draw
    int discards = 0;
    // The squares of the pays summed over every draw: of holds worth the same, the one with
    // the larger sum is the more volatile.
    std::int64_t paidSquares = 0;
    int unseen = deckSize - 5;  // the cards a draw comes from: 47, or 48 with the joker's deck
    const DrawScale& scale() const { return drawScaleOf(unseen + 5); }
    std::int64_t draws() const { return scale().draws(discards); }
    // The value over the deck's common denominator (drawDenominator for 52 cards), for exact
    // comparisons.
    std::int64_t scaled() const { return paid * scale().weight[static_cast<std::size_t>(discards)]; }
    std::int64_t scaledSquares() const { return paidSquares * scale().weight[static_cast<std::size_t>(discards)]; }
    bool operator==(const HoldValue&) const = default;
};

// cardsInDeck: 52, or 53 for the joker's deck.
HoldValue holdValue(const LineCounts& counts, HeldSet held, const PaySchedule& schedule, int cardsInDeck = deckSize);

std::array<HoldValue, holdCount> holdValues(const HoldCounts& counts, const PaySchedule& schedule,
                                            int cardsInDeck = deckSize);

// Whether x is the better hold of the two: worth more; or worth the same and more volatile
// (the larger mean square pay), as the published tables of final hands under perfect play
// mostly break such ties; or, where even that is equal, shown earlier (the lower HeldSet).
// Jacks or better never needs the second rule: its holds of the best value always have the
// same draws line by line.
bool betterHold(const HoldValue& x, HeldSet xHeld, const HoldValue& y, HeldSet yHeld);

// The best hold by betterHold.
HeldSet bestHold(const std::array<HoldValue, holdCount>& values);

}  // namespace dw
