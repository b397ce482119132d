#include "ev/chart_hold.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <mutex>

#include "cards/shown_hand.hpp"
#include "ev/parallel_for.hpp"
#include "ev/report_text.hpp"
#include "ev/shared_tables.hpp"

namespace dw::test {
namespace {

TEST(ChartHold, HoldsTheCardsTheChartNames) {
    struct Case {
        const char* hand;
        const char* hold;
        int row;
    };
    const Case cases[] = {
        {"Tc Ts Jd Qs Kh", "HDHHH", 38},
        {"5s 5h 7d Tc Qs", "HHDDD", 39},
        {"2c 4d 6h 8s 9c", "DDDDD", 73},
        {"7s 7h 7d 2c 2s", "HHHHH", 3},
        {"Ah Qs Jd 4c 7s", "DHHDD", 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const ChartHold chart = chartHold(shownHand(c.hand).cards);
        EXPECT_EQ(holdPattern(chart.held), c.hold);
        EXPECT_EQ(chart.row, c.row);
    }
}

// The whole-game analysis shows each deal to the chart in one order. The chart only looks at
// the shown order to choose between cards of equal value, so over every deal with a repeated
// value, read forwards and backwards, the held cards may differ but their value must not.
TEST(ChartHold, ShownOrderNeverChangesWhatTheHoldIsWorth) {
    const PaySchedule schedule = defaultPaySchedule();
    std::atomic<long long> otherCards{0}, otherValue{0};
    std::mutex rowsLock;
    std::set<int> rowsThatChoose;
    parallelFor(0, 48, [&](int task) {
        const int e = task + 4;
        std::set<int> rows;
        for (int d = 3; d < e; ++d) {
            for (int c = 2; c < d; ++c) {
                for (int b = 1; b < c; ++b) {
                    for (int a = 0; a < b; ++a) {
                        const DealtCards forwards{a + 1, b + 1, c + 1, d + 1, e + 1};
                        bool repeated = false;
                        for (int i = 0; i < 5; ++i) {
                            for (int j = i + 1; j < 5; ++j) repeated = repeated || cardValue(forwards[i]) == cardValue(forwards[j]);
                        }
                        if (!repeated) continue;
                        DealtCards backwards = forwards;
                        std::reverse(backwards.begin(), backwards.end());
                        const ChartHold ahead = chartHold(forwards);
                        const ChartHold behind = chartHold(backwards);
                        HeldSet behindAsForwards = 0;  // the same cards, at their forwards positions
                        for (int i = 0; i < 5; ++i) behindAsForwards |= (behind.held >> (4 - i) & 1) << i;
                        if (behindAsForwards == ahead.held) continue;
                        ++otherCards;
                        rows.insert(ahead.row);
                        const auto values = holdValues(countHolds(sharedTables(), forwards), schedule);
                        if (values[ahead.held] != values[behindAsForwards]) ++otherValue;
                    }
                }
            }
        }
        const std::lock_guard lock(rowsLock);
        rowsThatChoose.insert(rows.begin(), rows.end());
    });
    EXPECT_GT(otherCards.load(), 0) << "no deal where the order picks other cards: the check checks nothing";
    EXPECT_EQ(otherValue.load(), 0);
    EXPECT_EQ(rowsThatChoose, (std::set<int>{38})) << "rows that pick by shown order";
}

}  // namespace
}  // namespace dw::test
