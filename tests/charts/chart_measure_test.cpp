#include "charts/chart_measure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "charts/shared_machine.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/parallel_for.hpp"

namespace dw::test {
namespace {

// Over every one of the 2,598,960 deals, not the classes of suit renamings the measure sums:
// the chart run on the deal as it is shown, its hold valued by the exact analysis.
TEST(ChartMeasure, TheChartPlayedOnEveryDealPaysWhatTheMeasureSays) {
    const ChartRunner& runner = jacksOrBetterRunner();
    const ChartMeasure& measure = storedChartMeasure();
    struct Sums {
        std::int64_t deals = 0, chart = 0, best = 0;
        std::vector<std::int64_t> byLine;
    };
    std::vector<Sums> parts(48);
    parallelFor(0, 48, [&](int task) {
        Sums& sums = parts[static_cast<std::size_t>(task)];
        sums.byLine.assign(jacksOrBetterChart().lines.size() + 1, 0);
        const Card e = 5 + task;
        for (Card d = 4; d < e; ++d)
            for (Card c = 3; c < d; ++c)
                for (Card b = 2; b < c; ++b)
                    for (Card a = 1; a < b; ++a) {
                        // Shown highest first on every other deal: the order of the cards must not matter.
                        const DealtCards cards = (a + b) % 2 == 0 ? DealtCards{a, b, c, d, e} : DealtCards{e, d, c, b, a};
                        const auto values = holdValues(countHolds(sharedTables(), cards), defaultPaySchedule());
                        const ChartPick pick = runner.pick(cards);
                        sums.chart += values[static_cast<std::size_t>(pick.held)].scaled();
                        sums.best += values[static_cast<std::size_t>(bestHold(values))].scaled();
                        ++sums.byLine[static_cast<std::size_t>(pick.line)];
                        ++sums.deals;
                    }
    });
    Sums all;
    all.byLine.assign(jacksOrBetterChart().lines.size() + 1, 0);
    for (const Sums& part : parts) {
        all.deals += part.deals;
        all.chart += part.chart;
        all.best += part.best;
        for (std::size_t l = 0; l < all.byLine.size(); ++l) all.byLine[l] += part.byLine[l];
    }
    EXPECT_EQ(all.deals, 2598960);
    EXPECT_EQ(measure.deals, 2598960);
    EXPECT_EQ(measure.total(), 19933230517200);
    // Perfect play as published; the chart as it plays every deal.
    EXPECT_EQ(all.best, 19842315923796);
    EXPECT_EQ(measure.bestPaid, 19842315923796);
    EXPECT_EQ(measure.chartPaid, all.chart);
    for (std::size_t l = 1; l < all.byLine.size(); ++l) EXPECT_EQ(measure.lines[l - 1].deals, all.byLine[l]) << l;
    EXPECT_EQ(all.byLine[0], 0);
}

TEST(ChartMeasure, TheStoredChartClearsItsBarInFortyLinesAndEveryFigureAddsUp) {
    const ChartMeasure& measure = storedChartMeasure();
    EXPECT_LE(jacksOrBetterChart().lines.size(), 40u);
    // At least 99.540 %, short of perfect play's 99.5439 %.
    EXPECT_TRUE(fractionAbove(measure.chartPaid, measure.total(), 99540, 100000))
        << decimalText(measure.chartPaid * 100, measure.total(), 6);
    EXPECT_LT(measure.chartPaid, measure.bestPaid);
    EXPECT_EQ(decimalText(measure.chartPaid * 100, measure.total(), 5), "99.54297");
    EXPECT_EQ(measure.unsettledTies, 0);

    ChartLineFigures all;
    for (const ChartLineFigures& line : measure.lines) {
        EXPECT_LE(line.differing, line.deals);
        EXPECT_GE(line.lost, line.differing);  // each differing deal loses something
        all.deals += line.deals;
        all.lost += line.lost;
        all.paid += line.paid;
    }
    EXPECT_EQ(all.deals, measure.deals);
    EXPECT_EQ(all.lost, measure.bestPaid - measure.chartPaid);
    EXPECT_EQ(all.paid, measure.chartPaid);
}

// Each of the costliest deals loses what the exact values of its two holds say, dearest first.
TEST(ChartMeasure, TheCostliestDealsLoseWhatTheirHoldsAreWorthApart) {
    const ChartMeasure& measure = storedChartMeasure();
    ASSERT_EQ(measure.costliest.size(), 10u);
    for (std::size_t i = 0; i < measure.costliest.size(); ++i) {
        const ChartCostlyDeal& deal = measure.costliest[i];
        const auto values = holdValues(countHoldsByDeckPass(deal.cards, 1), defaultPaySchedule());
        EXPECT_EQ(deal.lost, values[static_cast<std::size_t>(deal.bestHeld)].scaled() -
                                 values[static_cast<std::size_t>(deal.chartHeld)].scaled());
        EXPECT_EQ(deal.chartHeld, jacksOrBetterRunner().pick(deal.cards).held);
        EXPECT_EQ(deal.line, jacksOrBetterRunner().pick(deal.cards).line);
        if (i > 0) {
            EXPECT_LE(deal.lost, measure.costliest[i - 1].lost);
        }
    }
}

}  // namespace
}  // namespace dw::test
