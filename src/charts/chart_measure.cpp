#include "charts/chart_measure.hpp"

#include <algorithm>

#include "ev/dearest_deals.hpp"
#include "ev/parallel_for.hpp"

namespace dw {

namespace {

constexpr std::size_t classesPerTask = 1024;

struct Partial {
    ChartMeasure sums;
    NumberedDeals<ChartCostlyDeal> costly;  // with the class number
};

// Whether another hold of the deciding line, as high as the pick, is worth something else.
bool unsettled(const GeneratedChart& chart, const ValuedClass& deal, const ChartPick& pick) {
    const KindCondition& line = chart.lines[static_cast<std::size_t>(pick.line - 1)];
    const HandHolds holds(chart.rules, deal.cards);
    const std::uint32_t height = holds.height(pick.held);
    for (int held = 0; held < holdCount; ++held) {
        if (held == pick.held || deal.value[held] == deal.value[pick.held]) continue;
        if (holds.height(held) != height) continue;
        if (conditionHolds(line, holds.kindOf(held))) return true;
    }
    return false;
}

}  // namespace

ChartMeasure measureChart(const MachineDeals& machine, const GeneratedChart& chart, int threads, int costliestCount) {
    const std::size_t lineCount = chart.lines.size();
    const std::size_t tasks = (machine.classCount + classesPerTask - 1) / classesPerTask;
    std::vector<Partial> partials(tasks);
    parallelFor(threads, static_cast<int>(tasks), [&](int task) {
        Partial& partial = partials[static_cast<std::size_t>(task)];
        ChartMeasure& sums = partial.sums;
        sums.lines.resize(lineCount);
        ValuedClass deal;
        const std::size_t first = static_cast<std::size_t>(task) * classesPerTask;
        const std::size_t last = std::min(machine.classCount, first + classesPerTask);
        for (std::size_t n = first; n < last; ++n) {
            machine.fill(n, deal);
            const ChartPick pick = pickHold(chart, deal.cards);
            int best = 0;
            for (int held = 1; held < holdCount; ++held) {
                if (deal.value[held] > deal.value[best]) best = held;
            }
            const std::int64_t lost = deal.value[best] - deal.value[pick.held];
            ChartLineFigures& line = sums.lines[static_cast<std::size_t>(pick.line - 1)];
            line.deals += deal.weight;
            line.paid += deal.weight * deal.value[pick.held];
            sums.chartPaid += deal.weight * deal.value[pick.held];
            sums.bestPaid += deal.weight * deal.value[best];
            sums.deals += deal.weight;
            if (unsettled(chart, deal, pick)) sums.unsettledTies += deal.weight;
            if (lost > 0) {
                line.differing += deal.weight;
                line.lost += deal.weight * lost;
                partial.costly.push_back({{deal.cards, deal.weight, pick.line, pick.held, best, lost}, n});
                if (partial.costly.size() > static_cast<std::size_t>(4 * costliestCount + 64)) {
                    keepDearest(partial.costly, costliestCount);
                }
            }
        }
        keepDearest(partial.costly, costliestCount);
    });

    ChartMeasure measure;
    measure.denominator = machine.denominator;
    measure.lines.resize(lineCount);
    NumberedDeals<ChartCostlyDeal> costly;
    for (const Partial& partial : partials) {
        const ChartMeasure& part = partial.sums;
        measure.deals += part.deals;
        measure.chartPaid += part.chartPaid;
        measure.bestPaid += part.bestPaid;
        measure.unsettledTies += part.unsettledTies;
        for (std::size_t l = 0; l < lineCount && l < part.lines.size(); ++l) {
            measure.lines[l].deals += part.lines[l].deals;
            measure.lines[l].differing += part.lines[l].differing;
            measure.lines[l].lost += part.lines[l].lost;
            measure.lines[l].paid += part.lines[l].paid;
        }
        costly.insert(costly.end(), partial.costly.begin(), partial.costly.end());
    }
    keepDearest(costly, costliestCount);
    for (const auto& entry : costly) measure.costliest.push_back(entry.first);
    return measure;
}

}  // namespace dw
