#include "coach/value_engine.hpp"

#include <gtest/gtest.h>

#include "cards/shown_hand.hpp"

namespace dw::test {
namespace {

// A hand valued while the tables are still being built takes the pass over the deck; later
// hands take the tables. Either way the counts are the same.
TEST(ValueEngine, CountsTheSameBeforeAndAfterItsTablesAreBuilt) {
    const char* hands[] = {"Tc Ts Jd Qs Kh", "2c Qc Kc As Js", "9s 9h 9d 9c Kd", "2c 5d 7s 8h Tc"};
    ValueEngine engine;
    std::vector<HoldCounts> early;
    for (const char* hand : hands) early.push_back(engine.count(shownHand(hand).cards));
    engine.waitForTables();
    ASSERT_TRUE(engine.tablesReady());
    for (std::size_t i = 0; i < std::size(hands); ++i) {
        SCOPED_TRACE(hands[i]);
        const DealtCards cards = shownHand(hands[i]).cards;
        EXPECT_EQ(engine.count(cards), early[i]);
        EXPECT_EQ(engine.count(cards), countHoldsByDeckPass(cards, 1));
    }
}

}  // namespace
}  // namespace dw::test
