#include "ev/pay_schedule.hpp"

#include <gtest/gtest.h>

#include "cards/named_machines.hpp"
#include "cards/pay_table.hpp"

namespace dw::test {
namespace {

TEST(PaySchedule, DefaultPaysWhatTheGamePays) {
    using enum HandCategory;
    const PaySchedule schedule = defaultPaySchedule();
    EXPECT_EQ(payScheduleText(schedule), "800,50,25,9,6,4,3,2,1");
    for (const HandCategory category : {RoyalFlush, StraightFlush, FullHouse, FourOfAKind, Flush, Straight,
                                        ThreeOfAKind, TwoPair, HighPair, LowPair, Nothing}) {
        SCOPED_TRACE(std::string(categoryName(category)));
        EXPECT_EQ(schedule.pay(payLineOf(category)), payRow(category).payPerCoin);
    }
}

TEST(PaySchedule, TheTrainersMachinePublishesTheGamesPays) {
    EXPECT_EQ(paysOf(jacksOrBetter96()), defaultPaySchedule());
}

// Another machine takes a pay for each of its own paying lines, in its order.
TEST(PaySchedule, ParsesThePaysOfTheMachineNamed) {
    const Machine& doubleDouble = *findMachine("ddb96");
    std::string error;
    const auto schedule = parsePaySchedule("800,50,400,160,160,80,50,9,6,4,3,1,1", doubleDouble, error);
    ASSERT_TRUE(schedule.has_value()) << error;
    EXPECT_EQ(*schedule, paysOf(doubleDouble));
    EXPECT_EQ(schedule->payingLines, 13);
    EXPECT_FALSE(parsePaySchedule("800,50,25,9,6,4,3,2,1", doubleDouble, error).has_value());
    EXPECT_EQ(error, "the pay list needs 13 numbers separated by commas (royal flush down to high pair), got 9: "
                     "\"800,50,25,9,6,4,3,2,1\"");
    const Machine& deuces = *findMachine("fpdw");
    EXPECT_FALSE(parsePaySchedule("800,200,25,15,9,5,3,2,2,x", deuces, error).has_value());
    EXPECT_EQ(error, "pay 10 (three of a kind) is not a whole number of coins: \"x\"");
    EXPECT_EQ(payLinesSpan(deuces), "natural royal flush down to three of a kind");
}

TEST(PaySchedule, ParsesNineWholeNumbers) {
    struct Case {
        const char* text;
        const char* want;  // the schedule written back, or "" when refused
        const char* reason;  // part of the message when refused
    };
    const Case cases[] = {
        {"800,50,25,8,5,4,3,2,1", "800,50,25,8,5,4,3,2,1", ""},
        {"4000,0,0,0,0,0,0,0,0", "4000,0,0,0,0,0,0,0,0", ""},
        {"0800,050,25,9,6,4,3,2,1", "800,50,25,9,6,4,3,2,1", ""},
        {"100000,50,25,9,6,4,3,2,1", "100000,50,25,9,6,4,3,2,1", ""},
        // the wrong number of pays
        {"", "", "needs 9 numbers"},
        {"800,50,25,9,6,4,3,2", "", "got 8"},
        {"800,50,25,9,6,4,3,2,1,0", "", "got 10"},
        {"800,50,25,9,6,4,3,2,1,", "", "got 10"},
        // a pay that is no whole number of coins
        {"800,50,25,,6,4,3,2,1", "", "pay 4 (full house) is empty"},
        {"800,50,25,9,6,4,3,2,-1", "", "pay 9 (high pair) is not a whole number"},
        {"800,50,25,9,6,4,3,2,+1", "", "not a whole number"},
        {"800, 50,25,9,6,4,3,2,1", "", "pay 2 (straight flush) is not a whole number"},
        {"800,50,25,9.5,6,4,3,2,1", "", "not a whole number"},
        {"800,50,25,9,6,4,3,2,x", "", "not a whole number"},
        // too large to keep the sums exact
        {"100001,50,25,9,6,4,3,2,1", "", "pay 1 (royal flush) is above 100000"},
        {"99999999999999999999999,50,25,9,6,4,3,2,1", "", "above 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto schedule = parsePaySchedule(c.text, error);
        if (std::string(c.want).empty()) {
            EXPECT_FALSE(schedule.has_value());
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        } else {
            ASSERT_TRUE(schedule.has_value()) << error;
            EXPECT_EQ(payScheduleText(*schedule), c.want);
        }
    }
}

}  // namespace
}  // namespace dw::test
