#pragma once
// The strategy chart's hold for a deal, in the terms of the exact analysis.
#include "ev/hold_values.hpp"

namespace dw {

struct ChartHold {
    HeldSet held = heldAll;
    int row = 0;  // the chart row that decided, 1..73
};

// The chart reads the cards in the order given: a few rows pick between cards of equal value
// by their shown place.
ChartHold chartHold(const DealtCards& cards);

// The chart row whose holding this hold is (see rowKeeping), 0 for none.
int chartRowKeeping(const DealtCards& cards, HeldSet held);

}  // namespace dw
