#include "coach/hold_ranking.hpp"

#include <algorithm>
#include <numeric>

#include "coach/coins_text.hpp"

namespace dw {

std::vector<RankedHold> rankedHolds(const DealAppraisal& deal, HeldSet yours) {
    std::array<HeldSet, holdCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&deal](HeldSet a, HeldSet b) {
        return deal.worthOf(a).worth > deal.worthOf(b).worth;
    });
    std::vector<RankedHold> ranked;
    for (const HeldSet held : order) {
        ranked.push_back({held, coinsText(deal.worthOf(held).worth), held == yours, held == deal.chart.held,
                          held == deal.best.held});
    }
    return ranked;
}

}  // namespace dw
