#include "presentation/resting.hpp"

#include <gtest/gtest.h>

#include "platform/headless/headless_pc.hpp"
#include "presentation/banner.hpp"

namespace dw::test {
namespace {

TEST(Resting, ARestEndsByTheClocksNextMinuteAndWithinASecond) {
    struct Case {
        double shownAt;  // seconds since midnight
        double rest;
    };
    const Case cases[] = {
        {12 * 3600 + 10, 1},           // the minute is far off
        {12 * 3600 + 59, 1},           // exactly a second to go
        {12 * 3600 + 59.75, 0.25},     // the clock changes first
        {12 * 3600 + 59.999, 0.001},
        {23 * 3600 + 59 * 60 + 59.5, 0.5},  // midnight too
        {0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownAt);
        HeadlessPc pc;
        restUntilKeyOrNextMinute(pc.platform(), c.shownAt);
        ASSERT_EQ(pc.keys.restsAsked(), 1U);
        EXPECT_NEAR(pc.keys.lastRest().seconds, c.rest, 1e-9);
    }
    HeadlessPc pc;
    restUntilKey(pc.platform());
    EXPECT_EQ(pc.keys.lastRest().seconds, 1);
}

// The clock drawn just before a rest is on the display while the game sleeps, not after.
TEST(Resting, WhatWasDrawnIsShownBeforeTheRest) {
    HeadlessPc pc;
    pc.platform().present();
    const int shown = pc.display.presents;
    const double shownAt = showClock(pc.platform());
    restUntilKeyOrNextMinute(pc.platform(), shownAt);
    EXPECT_EQ(pc.display.presents, shown + 1);
    EXPECT_EQ(pc.text(1, 74, 5), "12:00");
    EXPECT_NEAR(shownAt, 12 * 3600, 0.01);
}

}  // namespace
}  // namespace dw::test
