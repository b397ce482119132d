#include "ev/chart_hold.hpp"

#include "advisor/chart.hpp"

namespace dw {

namespace {

struct ShownCards {
    FiveValues values{};
    FiveSuits suits{};
};

ShownCards shownCards(const DealtCards& cards) {
    ShownCards shown;
    for (int i = 0; i < 5; ++i) {
        shown.values[i] = cardValue(cards[i]);
        shown.suits[i] = cardSuit(cards[i]);
    }
    return shown;
}

}  // namespace

ChartHold chartHold(const DealtCards& cards) {
    const ShownCards shown = shownCards(cards);
    const Advice advice = adviseHand(shown.values, shown.suits);
    return {heldSetOf(advice.chartPlay), advice.row};
}

int chartRowKeeping(const DealtCards& cards, HeldSet held) {
    const ShownCards shown = shownCards(cards);
    return rowKeeping(shown.values, shown.suits, holdMaskOf(held));
}

}  // namespace dw
