#include "coach/appraisal.hpp"

#include "ev/pay_schedule.hpp"

namespace dw {

ValueGrade gradeOfCost(std::int64_t cost) {
    if (cost <= 0) return ValueGrade::BestPlay;
    // cost / drawDenominator < 1 / 100  <=>  100 x cost < drawDenominator
    if (cost * minorLimitPerCoinDenominator < minorLimitNumerator * drawDenominator) return ValueGrade::Minor;
    return ValueGrade::Major;
}

DealAppraisal appraiseDeal(const DealtCards& cards, const HoldCounts& counts, HeldSet chartHeld, int chartRow) {
    const auto values = holdValues(counts, defaultPaySchedule());
    DealAppraisal deal;
    deal.cards = cards;
    deal.chartRow = chartRow;
    for (int held = 0; held < holdCount; ++held) deal.worths[static_cast<std::size_t>(held)] = values[held].scaled();
    deal.chart = deal.worthOf(chartHeld);
    deal.best = deal.worthOf(bestHold(values));
    return deal;
}

PlayAppraisal appraisePlay(const DealAppraisal& deal, HeldSet yours, bool chartMistake) {
    return {deal, deal.worthOf(yours), chartMistake};
}

}  // namespace dw
