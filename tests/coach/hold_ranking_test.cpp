// The 32 holds as the coach's screen lists them: in the order dealwise-analyze --ev lists
// them, with the player's, the chart's and the best marked once each.
#include "coach/hold_ranking.hpp"

#include <gtest/gtest.h>

#include "coach/appraise.hpp"
#include "coach/coins_text.hpp"
#include "ev/hand_report.hpp"
#include "ev/pay_schedule.hpp"

namespace dw::test {
namespace {

TEST(HoldRanking, EveryHoldInTheOrderOfTheAnalyzerWithItsMarks) {
    for (const char* hand : {"2c Qc Kc As Js", "9s 9h 9d 9c Kd", "6h Td 4d Kd 2c", "2c 4d 6h 8s 9c"}) {
        SCOPED_TRACE(hand);
        const DealAppraisal deal = appraise(hand);
        const HeldSet yours = heldOf("HDDDD");
        const std::vector<RankedHold> ranked = rankedHolds(deal, yours);
        const auto order = holdsBestFirst(holdValues(deal.counts, defaultPaySchedule()));
        ASSERT_EQ(ranked.size(), order.size());
        int marked[3] = {0, 0, 0};
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            EXPECT_EQ(ranked[i].held, order[i]) << i;
            EXPECT_EQ(ranked[i].worth, coinsText(deal.worthOf(order[i]).worth));
            marked[0] += ranked[i].yours;
            marked[1] += ranked[i].chart;
            marked[2] += ranked[i].best;
            if (ranked[i].yours) EXPECT_EQ(ranked[i].held, yours);
            if (ranked[i].chart) EXPECT_EQ(ranked[i].held, deal.chart.held);
        }
        EXPECT_TRUE(ranked.front().best);
        EXPECT_EQ(marked[0], 1);
        EXPECT_EQ(marked[1], 1);
        EXPECT_EQ(marked[2], 1);
    }
}

}  // namespace
}  // namespace dw::test
