/*
 * Holds the analysis of the whole game to known totals and to its own bookkeeping. The shared
 * analysis of the default pay table is built once and read by three tests; the pay-table test runs
 * its own from the same draw tables. Amounts are whole numbers over one common denominator, so
 * totals can be compared exactly, without tolerances, and the losses of the chart rows must add up
 * to the gap between best and chart play.
 */
#include "ev/game_analysis.hpp"

#include <gtest/gtest.h>

#include "ev/exact_decimal.hpp"
#include "ev/shared_tables.hpp"

namespace dw::test {
namespace {

// The published analysis of this machine under best play, every deal's draws weighted to one
// common denominator.
TEST(GameAnalysis, BestPlayMatchesThePublishedFigures) {
    const GameAnalysis& game = sharedGame();
    EXPECT_EQ(game.deals, 2598960);
    EXPECT_EQ(game.dealClasses, 134459);
    // 2598960 deals times C(47,5) = 1533939 draws times 5. Without the 5 a four-card draw would
    // not scale by a whole number: 1533939 / 178365 is 8.6, but 7669695 / 178365 is 43.
    EXPECT_EQ(game.denominator(), 19933230517200);
    EXPECT_EQ(game.best.paid, 19842315923796);
    EXPECT_EQ(decimalText(game.best.paid, game.denominator(), 12), "0.995439043695");

    const std::array<std::int64_t, payLineCount> published{
        493512264,       2178883296,      47093167764,   229475482596,  219554786160,
        223837565784,    1484003070324,   2576946164148, 4277372890968, 10872274993896,
    };
    for (int line = 0; line < payLineCount; ++line) {
        SCOPED_TRACE(std::string(payLineName(static_cast<PayLine>(line))));
        EXPECT_EQ(game.best.lines[line], published[line]);
        // Holds of equal value could be broken another way; none of them would move a count.
        EXPECT_EQ(game.bestLinesLow[line], published[line]);
        EXPECT_EQ(game.bestLinesHigh[line], published[line]);
    }
}

TEST(GameAnalysis, AnotherPayTableMatchesItsPublishedReturn) {
    struct Case {
        const char* pays;
        const char* bestPercent;  // published, to two decimals
    };
    const Case cases[] = {
        {"800,50,25,8,5,4,3,2,1", "97.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pays);
        std::string error;
        const auto schedule = parsePaySchedule(c.pays, error);
        ASSERT_TRUE(schedule.has_value()) << error;
        const GameAnalysis game = analyseGame(sharedTables(), *schedule);
        EXPECT_EQ(decimalText(game.best.paid * 100, game.denominator(), 2), c.bestPercent);
        EXPECT_LT(game.chart.paid, game.best.paid);
    }
}

TEST(GameAnalysis, ChartRowsAccountForEveryDealAndEveryCoinLost) {
    const GameAnalysis& game = sharedGame();
    RowSummary all;
    for (const RowSummary& row : game.rows) {
        EXPECT_LE(row.differing, row.deals);
        EXPECT_GE(row.lost, row.differing);  // each differing deal loses something
        all.deals += row.deals;
        all.differing += row.differing;
        all.lost += row.lost;
    }
    EXPECT_EQ(game.rows[0].deals, 0) << "a deal no chart row decided";
    EXPECT_EQ(all.deals, game.deals);
    EXPECT_EQ(all.lost, game.best.paid - game.chart.paid);
    EXPECT_GT(all.differing, 0);
    // The made hands, which the chart keeps, are exactly the deals of each category.
    const std::pair<int, std::int64_t> madeHands[] = {{1, 4}, {2, 36}, {3, 3744}, {4, 624}, {5, 54912}, {6, 123552}};
    // Rows follow the chart and not the pay order: row 3 is the full house with 13 * 4 * 12 * 6 =
    // 3744 deals, row 4 is four of a kind with 13 * 48 = 624.
    for (const auto& [row, deals] : madeHands) {
        SCOPED_TRACE(row);
        EXPECT_EQ(game.rows[row].deals, deals);
        EXPECT_EQ(game.rows[row].lost, 0);
    }
    // Each deal spreads its full weight over the ten final lines, so the counts add up to the
    // denominator; a draw lost or counted twice would break the sum.
    std::int64_t chartFinalHands = 0;
    for (const std::int64_t count : game.chart.lines) chartFinalHands += count;
    EXPECT_EQ(chartFinalHands, game.denominator());
}

TEST(GameAnalysis, DearestDealsComeFirstAndAreWhatTheirRowsLose) {
    const GameAnalysis& game = sharedGame();
    ASSERT_EQ(game.costliest.size(), 10U);
    for (std::size_t i = 0; i < game.costliest.size(); ++i) {
        const CostlyDeal& deal = game.costliest[i];
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_LE(deal.lost, game.costliest[i - 1].lost);
        }
        EXPECT_NE(deal.chartHeld, deal.bestHeld);
        // lost is for a single deal and weight is the number of deals it stands for, so the
        // product is this class's share of what its row loses and cannot exceed the row's total.
        EXPECT_LE(deal.lost * deal.weight, game.rows[deal.row].lost);
        const auto values = holdValues(countHolds(sharedTables(), deal.cards), game.schedule);
        EXPECT_EQ(values[deal.bestHeld].scaled() - values[deal.chartHeld].scaled(), deal.lost);
    }
}

}  // namespace
}  // namespace dw::test
