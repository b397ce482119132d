/*
 * Checks the row payRow returns for each hand category, first by rules that hold for all rows and
 * then against the literal schedule.
 */
#include "cards/pay_table.hpp"

#include <gtest/gtest.h>

namespace dw::test {
namespace {

// Kept by hand: a category added to the enum is not checked by the loop below until it is listed
// here.
constexpr HandCategory allCategories[] = {
    HandCategory::RoyalFlush, HandCategory::StraightFlush, HandCategory::FullHouse,
    HandCategory::FourOfAKind, HandCategory::Flush,       HandCategory::Straight,
    HandCategory::ThreeOfAKind, HandCategory::TwoPair,    HandCategory::HighPair,
    HandCategory::LowPair,    HandCategory::Nothing,
};

TEST(PayTable, LabelsAreThirteenCharactersAndNetIsFiveCoinsBetLess) {
    for (HandCategory category : allCategories) {
        SCOPED_TRACE(categoryName(category));
        const PayRow& row = payRow(category);
        EXPECT_EQ(row.label.size(), 13u);
        // The stake of five coins comes off the payout: a straight pays 5 * 4 - 5 = 15, a high
        // pair breaks even at 0, and a losing hand gives -5.
        EXPECT_EQ(row.netCoins, 5 * row.payPerCoin - 5);
    }
}

TEST(PayTable, PublishedScheduleAndTones) {
    struct Case {
        HandCategory category;
        std::string_view label;
        int payPerCoin;
        // Mostly five tones for each coin of payPerCoin, as 9 gives 45, but the straight flush has
        // 200 and not 250, so the numbers are listed rather than computed.
        int payoutTones;
    };
    using enum HandCategory;
    const Case cases[] = {
        {RoyalFlush, " ROYAL FLUSH ", 800, 0},  // the jackpot show instead
        {StraightFlush, " STRT. FLUSH ", 50, 200},
        {FourOfAKind, " 4 OF A KIND ", 25, 125},
        {FullHouse, " FULL  HOUSE ", 9, 45},
        {Flush, "    FLUSH    ", 6, 30},
        {Straight, "  STRAIGHT   ", 4, 20},
        {ThreeOfAKind, " 3 OF A KIND ", 3, 15},
        {TwoPair, "   2 PAIR    ", 2, 10},
        {HighPair, "  HIGH PAIR  ", 1, 5},
        {LowPair, "   LOW PAIR  ", 0, 0},  // the losing buzz instead
        {Nothing, "   NOTHING   ", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        const PayRow& row = payRow(c.category);
        EXPECT_EQ(row.label, c.label);
        EXPECT_EQ(row.payPerCoin, c.payPerCoin);
        EXPECT_EQ(row.payoutTones, c.payoutTones);
    }
}

}  // namespace
}  // namespace dw::test
