#include "coach/appraisal.hpp"

#include <gtest/gtest.h>

#include "coach/appraise.hpp"
#include "ev/card_sets.hpp"

namespace dw::test {
namespace {

// Worth of a hold whose every draw ends in the same paying hand: pay per coin x denominator.
constexpr std::int64_t certain(int payPerCoin) { return payPerCoin * drawDenominator; }

TEST(Appraisal, WorthsOfHoldsWithOneOutcomeAreTheirPay) {
    struct Case {
        const char* hand;
        const char* hold;
        std::int64_t worth;
    };
    const Case cases[] = {
        {"Ts Js Qs Ks As", "HHHHH", certain(800)},
        {"2h 6h 9h Jh Kh", "HHHHH", certain(6)},
        {"9s 9h 9d 9c Kd", "HHHHD", certain(25)},  // the fifth card cannot spoil four of a kind
        {"9s 9h 9d 9c Kd", "HHHHH", certain(25)},
        {"7s 7h 7d 2c 2s", "HHHHH", certain(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + c.hold);
        EXPECT_EQ(appraise(c.hand).worthOf(heldOf(c.hold)).worth, c.worth);
    }
}

TEST(Appraisal, GradesByWhatTheHoldCostsAgainstTheBest) {
    // 0.05 coins of the five bet is 1/100 of a coin per coin: 76696.95 over the denominator.
    struct Case {
        std::int64_t cost;
        ValueGrade grade;
    };
    const Case cases[] = {
        {0, ValueGrade::BestPlay},
        {1, ValueGrade::Minor},
        {76696, ValueGrade::Minor},  // 0.04999997 coins
        {76697, ValueGrade::Major},  // 0.05000003 coins
        {certain(800), ValueGrade::Major},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        EXPECT_EQ(gradeOfCost(c.cost), c.grade);
    }
}

TEST(Appraisal, FourOfAKindWithItsKickerIsAsGoodAsTheChartsHold) {
    const DealAppraisal deal = appraise("9s 9h 9d 9c Kd");
    EXPECT_EQ(deal.chart.held, heldOf("HHHHD"));
    EXPECT_EQ(deal.chartGivesUp(), 0);
    const PlayAppraisal kept = appraisePlay(deal, heldOf("HHHHH"), true);
    EXPECT_EQ(kept.grade(), ValueGrade::BestPlay);
    EXPECT_EQ(kept.costAgainstBest(), 0);
    EXPECT_EQ(kept.costAgainstChart(), 0);
}

TEST(Appraisal, AHoldCanBeWorthMoreThanTheCharts) {
    // The chart keeps the suited queen and king; keeping the ace and the jack beside them
    // is worth more.
    const DealAppraisal deal = appraise("2c Qc Kc As Js");
    EXPECT_EQ(deal.chart.held, heldOf("DHHDD"));
    const PlayAppraisal yours = appraisePlay(deal, heldOf("DHHHH"), true);
    EXPECT_TRUE(yours.chartMistake);
    EXPECT_GT(deal.chartGivesUp(), 0);
    EXPECT_EQ(yours.grade(), ValueGrade::BestPlay);
    EXPECT_LT(yours.costAgainstChart(), 0);
    EXPECT_EQ(yours.bestToShow().held, heldOf("DHHHH"));
}

TEST(Appraisal, TheBestHoldIsTheFirstOfTheHighestWorth) {
    const DealAppraisal deal = appraise("9s 9h 9d 9c Kd");
    // Holding the four and holding all five are worth the same; the lower HeldSet comes first.
    EXPECT_EQ(deal.best.held, heldOf("HHHHD"));
    for (int held = 0; held < holdCount; ++held) EXPECT_LE(deal.worths[held], deal.best.worth);
}

}  // namespace
}  // namespace dw::test
