#pragma once
// The ordered strategy chart: 73 rows, the first whose condition holds picks the hold.
#include "cards/hand_analysis.hpp"
#include "cards/hold_mask.hpp"

namespace dw {

// The chart's table, and whatever the tools keep per row, are sized by this.
inline constexpr int chartRowCount = 73;

// How a row picks the cards to hold: a test applied to every shown card.
enum class HoldSelection {
    KeepAll,
    DiscardAll,
    KeepFlushSuit,
    KeepRoyalCards,        // flush suit, ten to king or ace
    KeepSuitedNineUp,      // flush suit, nine to king (not the ace)
    KeepFirstPairValue,
    KeepBothPairs,
    KeepHighOfSuit,        // ace or face card of the suit at one sorted place
    KeepSortedCards,       // the cards at two sorted places
    KeepFaces,             // jack to king (not the ace)
    KeepHighCards,         // ace, jack, queen, king
    KeepNineToKing,
    KeepEightToJack,
    KeepTopRun,            // values s2..s5
    KeepBottomRun,         // values s1..s4
    KeepNineUpAndAces,
    KeepTenUpAndAces,
    KeepFacesAndFirstTen,  // faces and the ten at the earliest shown position
};

struct Advice {
    // The chart's hold, 1 = discard per shown position, as the chart decided it: what the coach
    // and the record read. Nothing overwrites it.
    HoldMask chartPlay = holdAll;
    // The correct play of the hand cycle: the chart's hold when the advice is given, which
    // the P key shows and the computer plays. The play check takes the player's holds over
    // into it, and the draw replaces the cards it discards.
    HoldMask correctPlay = holdAll;
    bool tenAllowance = false;       // set by the K Q J 10 row: the other ten is accepted too
    int row = 0;                     // the chart row that decided, 1..73 (for tools and tests)
    HandAnalysis analysis;           // kept for the play check, which reads pairCount
    bool operator==(const Advice&) const = default;
};

Advice adviseHand(const FiveValues& shownValues, const FiveSuits& shownSuits);

// The row a hold follows: the first, from the top, whose condition holds on the hand and whose
// selection keeps exactly `hold`. It is the deciding row when `hold` is the chart's; a row
// further down when the hand holds that holding too but an earlier row stands above it; 0
// when no row of the chart keeps those cards of this hand.
int rowKeeping(const FiveValues& shownValues, const FiveSuits& shownSuits, const HoldMask& hold);

}  // namespace dw
