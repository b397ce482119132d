#include "cards/session_stats.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace dw::test {
namespace {

TEST(GameHistory, CountsSitInScreenOrder) {
    struct Case {
        HandCategory category;
        int screenIndex;  // royal, straight flush, four, full house, flush, straight, ...
    };
    using enum HandCategory;
    const Case cases[] = {
        {RoyalFlush, 0}, {StraightFlush, 1}, {FourOfAKind, 2}, {FullHouse, 3},
        {Flush, 4},      {Straight, 5},      {ThreeOfAKind, 6}, {TwoPair, 7},
        {HighPair, 8},   {LowPair, 9},       {Nothing, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(categoryName(c.category));
        GameHistory history;
        ++history.count(c.category);
        decltype(history.counts) want{};
        want[static_cast<std::size_t>(c.screenIndex)] = 1;
        EXPECT_EQ(history.counts, want);
        EXPECT_EQ(std::as_const(history).count(c.category), 1);
        EXPECT_EQ(history.total(), 1);
    }
}

}  // namespace
}  // namespace dw::test
