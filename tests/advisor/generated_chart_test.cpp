#include "advisor/generated_chart.hpp"

#include <gtest/gtest.h>

#include "cards/shown_hand.hpp"

namespace dw::test {
namespace {

GeneratedChart smallChart() {
    const std::optional<GeneratedChart> chart = parseChartText(
        "Pair 2 groups=1\n"
        "RoyalDraw 3\n"
        "HighCards 2\n"
        "Single 1\n"
        "DrawFive 0\n",
        jacksOrBetterRules());
    if (!chart) throw std::logic_error("the test's chart does not read");
    return *chart;
}

TEST(GeneratedChart, TheFirstLineTheHandHoldsDecidesAndTheHighestCardsAreKept) {
    struct Case {
        const char* hand;
        int line;
        const char* held;
    };
    const Case cases[] = {
        {"Kh Qh Jh Ks 2d", 1, "Kh Ks"},     // the pair before three to a royal flush
        {"Kh Qh Jh 5s 2d", 2, "Kh Qh Jh"},
        {"Jc Qd Kh 5s 2d", 3, "Qd Kh"},     // K Q above K J and Q J
        {"5d Ah 7c 9s 2d", 4, "Ah"},
        {"Jd 5c Qh 9s 2d", 3, "Jd Qh"},
        {"2c 4d 6h 8s 9c", 5, ""},
    };
    const GeneratedChart chart = smallChart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const ShownHand hand = shownHand(c.hand);
        const ChartPick pick = pickHold(chart, hand.cards);
        EXPECT_EQ(pick.line, c.line);
        HoldMask mask{};
        for (int i = 0; i < 5; ++i) mask[i] = (pick.held >> i & 1) != 0 ? 0 : 1;
        EXPECT_EQ(heldText(hand, mask), c.held);
    }
}

TEST(GeneratedChart, OfTwoHoldsOfTheSameRanksTheOneWithFewerOfItsSuitThrownAway) {
    const std::optional<GeneratedChart> chart = parseChartText("Single 1\nDrawFive 0\n", jacksOrBetterRules());
    ASSERT_TRUE(chart);
    // The king of clubs throws no club away, the king of spades the five of spades.
    for (const char* text : {"Kc Ks 5s 7d 9h", "Ks Kc 5s 7d 9h"}) {
        const ShownHand hand = shownHand(text);
        const ChartPick pick = pickHold(*chart, hand.cards);
        const int kingOfClubs = hand.cards[0] == cardFromText("Kc") ? 0 : 1;
        EXPECT_EQ(pick.held, 1 << kingOfClubs) << text;
    }
}

TEST(GeneratedChart, AChartReadsBackFromItsTextAndNothingElseDoes) {
    const GeneratedChart chart = smallChart();
    EXPECT_EQ(parseChartText(chartText(chart), chart.rules), chart);
    EXPECT_EQ(chartLineWords(chart, 1), "A high pair (jacks or better)");
    EXPECT_EQ(chartLineWords(chart, 5), "Nothing above: draw five new cards");
    EXPECT_EQ(chartLineWords(chart, 0), "");
    EXPECT_EQ(chartLineWords(chart, 6), "");
    // Every hand must be decided: the last line draws five.
    EXPECT_FALSE(parseChartText("Pair 2\n", chart.rules));
    EXPECT_FALSE(parseChartText("", chart.rules));
    EXPECT_FALSE(parseChartText("Pair 2\nnonsense\nDrawFive 0\n", chart.rules));
}

}  // namespace
}  // namespace dw::test
