#include "advisor/chart_runner.hpp"

#include <gtest/gtest.h>

#include "advisor/machine_charts.hpp"

#include "advisor/double_double_rules.hpp"

namespace dw::test {
namespace {

// The fast runner answers as the plain one on a spread of deals, each in three orders.
void expectRunnerAgrees(const GeneratedChart& chart) {
    const ChartRunner runner(chart);
    long n = 0, compared = 0;
    for (Card a = 1; a <= 52; ++a)
        for (Card b = a + 1; b <= 52; ++b)
            for (Card c = b + 1; c <= 52; ++c)
                for (Card d = c + 1; d <= 52; ++d)
                    for (Card e = d + 1; e <= 52; ++e) {
                        if (n++ % 37 != 0) continue;
                        for (const std::array<Card, 5>& cards :
                             {std::array<Card, 5>{a, b, c, d, e}, {e, d, c, b, a}, {c, e, a, d, b}}) {
                            const ChartPick fast = runner.pick(cards);
                            const ChartPick plain = pickHold(chart, cards);
                            ASSERT_EQ(fast.line, plain.line) << a << " " << b << " " << c << " " << d << " " << e;
                            ASSERT_EQ(fast.held, plain.held) << a << " " << b << " " << c << " " << d << " " << e;
                            ++compared;
                        }
                    }
    EXPECT_GT(compared, 200000);
}

TEST(ChartRunner, AnswersAsThePlainRunnerDoesWithTheStoredChart) { expectRunnerAgrees(jacksOrBetterChart()); }

TEST(ChartRunner, AnswersAsThePlainRunnerDoesWithKickersAndRepeatedRanks) {
    const std::optional<GeneratedChart> chart = parseChartText(
        "QuadsKicker 5 groups=1 groups2=2\n"
        "Quads 4\n"
        "TripsKicker 4 groups=1\n"
        "FullHouse 5\n"
        "Trips 3\n"
        "PairKicker 3 groups=1\n"
        "TwoPair 4 groups=1\n"
        "Pair 2 groups=1\n"
        "RoyalDraw 3\n"
        "TwoPair 4\n"
        "Pair 2\n"
        "Single 1\n"
        "DrawFive 0\n",
        doubleDoubleRules());
    ASSERT_TRUE(chart);
    expectRunnerAgrees(*chart);
}

}  // namespace
}  // namespace dw::test
