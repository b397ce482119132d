#pragma once
// The coach's screen of all 32 holds of the hand on the table, best first, in two columns,
// with the player's, the chart's and the best marked. It covers the whole table; the
// session puts the table back after it.
#include <vector>

#include "coach/hold_ranking.hpp"
#include "platform/text_screen.hpp"

namespace dw {

// chartLine: the line of the chart that decides the deal, for the legend.
void drawAllHoldsScreen(TextScreen& screen, const DealtCards& cards, const std::vector<RankedHold>& holds,
                        int chartLine);

}  // namespace dw
