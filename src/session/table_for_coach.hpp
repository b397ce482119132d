#pragma once
// The hand on the table as the coach reads it, and the one place where the session's holds
// cross over to the coach's. The hand cycle marks a hold as a HoldMask, an entry per shown
// position that is 1 when the card is discarded, because the draw replaces what is marked;
// the coach, the record and the drill count a hold as a HeldSet, bit i set when position
// i + 1 is held, because their tables are indexed by the cards kept.
#include "ev/hold_values.hpp"
#include "state/game.hpp"

namespace dw {

struct TableForCoach {
    DealtCards cards{};            // as dealt, in shown order (before the draw)
    HeldSet chartHeld = heldNone;  // the chart's hold
    HeldSet playerHeld = heldNone; // the player's hold as it stands
    int chartRow = 0;              // the chart row that decided, 1..73
    bool operator==(const TableForCoach&) const = default;
};

TableForCoach tableForCoach(const Game& game);

}  // namespace dw
