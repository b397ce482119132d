// The chart made for 9/6 jacks or better against the instructions' chart: the same kinds of
// hold in the same order wherever both have them. On every deal where the two keep holds of
// different value, the instructions' row and the generated chart's line are one of the pairs
// below, each a place where the exact values order two kinds the other way, and each pair
// gives what it gives because the generated chart's order is worth more there overall.
#include <gtest/gtest.h>

#include <map>

#include "charts/shared_machine.hpp"
#include "ev/chart_hold.hpp"
#include "ev/game_analysis.hpp"

namespace dw::test {
namespace {

struct Difference {
    int row;      // of the instructions' chart
    int line;     // of the generated chart
    std::int64_t deals;
    int sign;     // of what the generated chart's hold is worth more there
};

TEST(InstructionsAgreement, TheChartsDifferOnlyWhereTheExactValuesOrderTwoKindsTheOtherWay) {
    const Difference expected[] = {
        // A K Q J and K Q J 10 of mixed suits (line 14) above three to a straight flush with two
        // face cards (rows 45 and 49) and two suited face cards (rows 52 to 54): a loss on the
        // first, a gain on the second that outweighs it.
        {45, 14, 36, -1},
        {49, 14, 108, -1},
        {52, 14, 1116, +1},
        {53, 14, 1080, -1},
        {54, 14, 1116, +1},
        // Four to an inside straight with three high cards (line 20) above three to a straight
        // flush with a face card on top and two gaps (row 59).
        {59, 20, 192, +1},
        // Queen and jack of mixed suits (line 23) above a jack and ten of one suit with the
        // jack the second highest card (row 66).
        {66, 23, 3348, +1},
        // Two high cards of mixed suits (line 27) above a queen and ten of one suit with the
        // queen highest and an ace beside them (row 69, where the ace counts low).
        {69, 27, 1512, +1},
        // A king or an ace with a suited ten (line 29), which the instructions call no holding,
        // above one high card alone (row 71).
        {71, 29, 10980, +1},
    };
    const MachineDeals& machine = jacksOrBetter();
    const ChartRunner& runner = jacksOrBetterRunner();
    std::map<std::pair<int, int>, std::pair<std::int64_t, std::int64_t>> found;  // deals, worth more
    std::int64_t net = 0;
    ValuedClass deal;
    for (std::size_t n = 0; n < machine.classCount; ++n) {
        machine.fill(n, deal);
        const ChartHold instructions = chartHold(deal.cards);
        const ChartPick generated = runner.pick(deal.cards);
        const std::int64_t more = deal.value[static_cast<std::size_t>(generated.held)] -
                                  deal.value[static_cast<std::size_t>(instructions.held)];
        if (more == 0) continue;
        auto& pair = found[{instructions.row, generated.line}];
        pair.first += deal.weight;
        pair.second += deal.weight * more;
        net += deal.weight * more;
    }
    ASSERT_EQ(found.size(), std::size(expected));
    for (const Difference& d : expected) {
        SCOPED_TRACE("row " + std::to_string(d.row) + ", line " + std::to_string(d.line));
        const auto at = found.find({d.row, d.line});
        ASSERT_NE(at, found.end());
        EXPECT_EQ(at->second.first, d.deals);
        EXPECT_EQ(at->second.second > 0 ? 1 : -1, d.sign);
    }
    // Together they are the difference between the two charts' returns.
    const GameAnalysis instructionsGame = analyseGame(sharedTables(), defaultPaySchedule());
    EXPECT_EQ(net, storedChartMeasure().chartPaid - instructionsGame.chart.paid);
    EXPECT_GT(net, 0);
}

}  // namespace
}  // namespace dw::test
