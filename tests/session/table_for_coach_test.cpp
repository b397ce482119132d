// The one crossing from the hand cycle's holds (1 = discard) to the coach's (bit set = held).
#include <gtest/gtest.h>

#include "session/play_table.hpp"
#include "session/table_for_coach.hpp"

namespace dw::test {
namespace {

TEST(TableForCoach, HoldsCrossOverWithTheirPolarityTurned) {
    struct Case {
        const char* what;
        std::string_view hand;
        HoldMask playerHolds;
        HeldSet playerHeld;
        HeldSet chartHeld;
        int chartRow;
    };
    const Case cases[] = {
        // The chart keeps the aces, positions 1 and 2.
        {"the pair held", "Ac Ad 5s 9h 2c | 2d 3d 4d 6d 7d", {0, 0, 1, 1, 1}, 0b00011, 0b00011, 22},
        {"only the last card held", "Ac Ad 5s 9h 2c | 2d 3d 4d 6d 7d", {1, 1, 1, 1, 0}, 0b10000, 0b00011, 22},
        // The chart draws five; the player keeps them all.
        {"nothing to hold", "2c 4d 7s 9h 3c | 2d 3d 4d 6d 7d", {0, 0, 0, 0, 0}, heldAll, heldNone, 73},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.lay(c.hand);
        table.game.play.playerHolds = c.playerHolds;
        const TableForCoach seen = tableForCoach(table.game);
        EXPECT_EQ(seen.playerHeld, c.playerHeld);
        EXPECT_EQ(seen.chartHeld, c.chartHeld);
        EXPECT_EQ(seen.chartRow, c.chartRow);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(seen.cards[i], table.game.table.hand.slot(i + 1)) << i;
    }
}

}  // namespace
}  // namespace dw::test
