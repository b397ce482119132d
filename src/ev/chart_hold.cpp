#include "ev/chart_hold.hpp"

#include "advisor/chart.hpp"

namespace dw {

ChartHold chartHold(const DealtCards& cards) {
    FiveValues values{};
    FiveSuits suits{};
    for (int i = 0; i < 5; ++i) {
        values[i] = cardValue(cards[i]);
        suits[i] = cardSuit(cards[i]);
    }
    const Advice advice = adviseHand(values, suits);
    return {heldSetOf(advice.chartPlay), advice.row};
}

}  // namespace dw
