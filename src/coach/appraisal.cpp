#include "coach/appraisal.hpp"

#include "ev/chart_hold.hpp"
#include "ev/pay_schedule.hpp"

namespace dw {

HoldOutcomes DealAppraisal::outcomesOf(HeldSet held) const {
    const PaySchedule pays = defaultPaySchedule();
    const LineCounts& lines = counts[static_cast<std::size_t>(held)];
    HoldOutcomes outcomes;
    // The lines run from the royal flush down, so the first that any draw reaches is the top.
    for (int line = 0; line < payLineCount; ++line) {
        const std::int64_t draws = lines[static_cast<std::size_t>(line)];
        outcomes.draws += draws;
        if (draws == 0 || pays.pay(static_cast<PayLine>(line)) == 0) continue;
        outcomes.paying += draws;
        if (outcomes.topDraws == 0) {
            outcomes.top = static_cast<PayLine>(line);
            outcomes.topDraws = draws;
        }
    }
    return outcomes;
}

DealAppraisal appraiseDeal(const DealtCards& cards, const HoldCounts& counts, HeldSet chartHeld, int chartRow) {
    const auto values = holdValues(counts, defaultPaySchedule());
    DealAppraisal deal;
    deal.cards = cards;
    deal.chartRow = chartRow;
    deal.counts = counts;
    for (int held = 0; held < holdCount; ++held) deal.worths[static_cast<std::size_t>(held)] = values[held].scaled();
    deal.chart = deal.worthOf(chartHeld);
    deal.best = deal.worthOf(bestHold(values));
    return deal;
}

PlayAppraisal appraisePlay(const DealAppraisal& deal, HeldSet yours, bool chartMistake, Teaching teaching) {
    return {deal, deal.worthOf(yours), chartMistake, teaching, chartRowKeeping(deal.cards, yours)};
}

}  // namespace dw
