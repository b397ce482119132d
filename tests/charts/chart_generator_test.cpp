#include "charts/chart_generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/chart_search.hpp"
#include "charts/line_claims.hpp"
#include "charts/shared_machine.hpp"
#include "ev/exact_decimal.hpp"

namespace dw::test {
namespace {

const DealTable& jacksOrBetterTable() {
    static const DealTable table = buildDealTable(jacksOrBetter());
    return table;
}

// The lines of a chart as the table's conditions.
std::vector<int> linesOf(const DealTable& table, const GeneratedChart& chart) {
    std::vector<int> lines;
    for (const KindCondition& line : chart.lines) {
        const auto& all = table.vocabulary.conditions;
        const auto at = std::find(all.begin(), all.end(), line);
        lines.push_back(at == all.end() ? -1 : static_cast<int>(at - all.begin()));
    }
    return lines;
}

// The stored chart is the one the generator makes. The generator's own sums over the table
// are the measure's, and by them each line is worth its place: taking it out, or moving it one
// place up or down, gives something up.
TEST(ChartGenerator, MakesTheStoredChartInWhichEveryLineBuysItsPlace) {
    const DealTable& table = jacksOrBetterTable();
    EXPECT_EQ(chartText(generateChart(table, {40, 0})), chartText(jacksOrBetterChart()));
    const std::vector<int> lines = linesOf(table, jacksOrBetterChart());
    ASSERT_EQ(std::count(lines.begin(), lines.end(), -1), 0);
    const std::int64_t paid = chartPaid(table, lines);
    EXPECT_EQ(paid, storedChartMeasure().chartPaid);
    EXPECT_EQ(bestPaid(table), storedChartMeasure().bestPaid);
    const auto leastWorth = static_cast<std::int64_t>(minimumLineWorth * static_cast<double>(table.deals * table.denominator));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        SCOPED_TRACE(chartLineWords(jacksOrBetterChart(), static_cast<int>(i + 1)));
        std::vector<int> without = lines;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_GE(paid - chartPaid(table, without), leastWorth);
        if (i + 2 < lines.size()) {
            std::vector<int> swapped = lines;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_LE(chartPaid(table, swapped), paid);
        }
    }
}

// 8/5 jacks or better, made here as for any pay list: within 0.02 points of perfect play
// (97.2984 % as published), in at most 50 lines, every deal's pick settled, every line's words
// true of every deal it decides.
TEST(ChartGenerator, AnotherPayTableGetsAChartOfItsOwn) {
    std::string error;
    const auto schedule = parsePaySchedule("800,50,25,8,5,4,3,2,1", error);
    ASSERT_TRUE(schedule) << error;
    const MachineDeals machine = jacksOrBetterDeals(sharedTables(), *schedule);
    const GeneratedChart chart = generateChart(machine, {50, 0});
    const ChartMeasure measure = measureChart(machine, chart);
    EXPECT_LE(chart.lines.size(), 50u);
    EXPECT_EQ(chart.lines.back().family, KindFamily::DrawFive);
    EXPECT_EQ(decimalText(measure.bestPaid * 100, measure.total(), 4), "97.2984");
    EXPECT_LT(measure.chartPaid, measure.bestPaid);
    EXPECT_TRUE(fractionAbove(measure.chartPaid * 10000 + measure.total() * 2, measure.total(), measure.bestPaid * 10000,
                              measure.total()))
        << decimalText(measure.chartPaid * 100, measure.total(), 6);
    EXPECT_EQ(measure.unsettledTies, 0);
    EXPECT_NE(chartText(chart), chartText(jacksOrBetterChart()));
    expectWordsHoldOnEveryDeal(machine, chart);
}

}  // namespace
}  // namespace dw::test
