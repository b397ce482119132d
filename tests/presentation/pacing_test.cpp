/*
 * Checks the speed table, the pauses and waits, and the calibration that finds how many passes a
 * second the machine makes. A pause has a limit in passes, units times delayUnit, which a paced
 * pause also multiplies by speedFactor; its length in seconds is the passes made divided by
 * delayUnit. The virtual clock stands in for real time, so lengths can be compared closely. Keys
 * are scheduled on that same clock, which lets a test place them before, during or after a pause.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/headless/headless_pc.hpp"
#include "presentation/styles.hpp"
#include "presentation/pacing.hpp"
#include "state/game.hpp"

namespace dw::test {
namespace {

// Makes a game that looks calibrated, with both delay units equal, and has full sound. speedNumber
// is not set here, so a test that depends on it must set it.
Game gameWithUnit(float delayUnit, float speedFactor) {
    Game game;
    game.pacing.delayUnit = delayUnit;
    game.pacing.measuredDelayUnit = delayUnit;
    game.pacing.speedFactor = speedFactor;
    game.pacing.soundLevel = SoundLevel::All;
    return game;
}

// ---- the speed table ------------------------------------------------------------------------

TEST(Speed, EveryDigitSetsItsFactorAndOnlyNineSilencesTheGame) {
    struct Case {
        int digit;
        float factor;
        SoundLevel soundAfter;  // starting from All
    };
    // A larger digit means a smaller factor and so shorter paced pauses, from 2.0 at digit 0 down
    // to 0.01 at digit 9.
    const Case cases[] = {
        {0, 2.0f, SoundLevel::All},  {1, 1.4f, SoundLevel::All},  {2, 1.0f, SoundLevel::All},
        {3, 0.71f, SoundLevel::All}, {4, 0.5f, SoundLevel::All},  {5, 0.35f, SoundLevel::All},
        {6, 0.25f, SoundLevel::All}, {7, 0.18f, SoundLevel::All}, {8, 0.12f, SoundLevel::All},
        {9, 0.01f, SoundLevel::Off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.digit));
        // A new game for each digit keeps the silence set by 9 from reaching another case.
        Game game = gameWithUnit(1000, 0.35f);
        game.pacing.speedNumber = 5;
        setSpeed(game, c.digit);
        EXPECT_EQ(game.pacing.speedNumber, c.digit);
        EXPECT_FLOAT_EQ(game.pacing.speedFactor, c.factor);
        EXPECT_FLOAT_EQ(speedFactorFor(c.digit), c.factor);
        EXPECT_EQ(game.pacing.soundLevel, c.soundAfter);
    }
}

TEST(Speed, NineLeavesAnAlreadyChosenSomeOrOffAtOff) {
    for (SoundLevel level : {SoundLevel::Off, SoundLevel::Some}) {
        Game game = gameWithUnit(1000, 0.35f);
        game.pacing.soundLevel = level;
        setSpeed(game, 9);
        EXPECT_EQ(game.pacing.soundLevel, SoundLevel::Off);
        // Speed 9 overwrites the level and does not remember the old one, so a game that had Some
        // stays at Off after going back to 3.
        setSpeed(game, 3);
        EXPECT_EQ(game.pacing.soundLevel, SoundLevel::Off) << "leaving speed 9 does not bring the sound back";
    }
}

// ---- pause lengths ----------------------------------------------------------------------------

TEST(Pauses, CountOnePassMoreThanTheWholePartOfTheirLimit) {
    enum class Kind { paced, fixed };
    struct Case {
        const char* name;
        Kind kind;
        float units;
        float delayUnit;
        float speedFactor;
        double passes;  // floor(limit) + 1
    };
    // Passes are floor(limit) + 1, since the count must go beyond the limit. Ten paced units at
    // factor 2.0 have the limit 10 * 1000 * 2 = 20000 and take 20001 passes; one unit on the slow
    // machine has 50 * 0.01 = 0.5 and takes a single pass.
    const Case cases[] = {
        {"fixed one unit", Kind::fixed, 1, 1000, 0.35f, 1001},
        {"fixed half unit", Kind::fixed, 0.5f, 1000, 2.0f, 501},
        {"fixed ignores the speed", Kind::fixed, 2, 1000, 0.01f, 2001},
        {"fixed zero still one pass", Kind::fixed, 0, 1000, 1, 1},
        {"paced scaled by the speed", Kind::paced, 1, 1000, 0.5f, 501},
        {"paced at speed 0", Kind::paced, 10, 1000, 2.0f, 20001},
        {"a whole limit counts one more", Kind::paced, 2, 1, 1, 3},
        {"a limit below 1 is one pass", Kind::paced, 1, 2, 0.25f, 1},
        {"speed 9 on a slow machine is one pass", Kind::paced, 1, 50, 0.01f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        Game game = gameWithUnit(c.delayUnit, c.speedFactor);
        const double start = pc.clock.now();
        if (c.kind == Kind::paced) {
            pacedPause(game, pc.platform(), c.units);
        } else {
            fixedPause(game, pc.platform(), c.units);
        }
        // Dividing by delayUnit turns passes into seconds: 501 passes at 1000 a second last 0.501,
        // and one pass at 50 a second lasts 0.02.
        EXPECT_NEAR(pc.clock.now() - start, c.passes / c.delayUnit, 1e-6);
    }
}

// The whole part of a limit as floor gives it, at the edges of what a float can hold: below
// zero, just under a whole number, where floats stop having fractions, and past every count.
TEST(Pauses, TheWholePartOfAnyLimitIsItsFloorNeverBelowZero) {
    struct Case {
        float limit;
        double passes;
    };
    // The floor of -0.5 is -1, but it is held at 0, so one pass remains; NaN also ends as one
    // pass. 8388608 is 2^23, from where floats have no fractions, and 8388607.5 is the last float
    // below it. 1e10 is beyond a 32-bit count, so the whole part cannot go through an int.
    const Case cases[] = {
        {-5.0f, 1},
        {-0.5f, 1},
        {0.0f, 1},
        {0.999f, 1},
        {1.0f, 2},
        {10.5f, 11},
        {8388607.5f, 8388608},
        {8388608.0f, 8388609},
        {1e10f, 1e10 + 1},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<double>::infinity()},
        {std::numeric_limits<float>::quiet_NaN(), 1},
    };
    Pacing pacing;
    // With one pass a second the result in seconds equals the number of passes, so the table can
    // be compared directly and exactly.
    pacing.delayUnit = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(pauseSeconds(pacing, c.limit), c.passes);
    }
}

TEST(Pauses, AChangeOfSpeedAppliesToTheNextPause) {
    HeadlessPc pc;
    Game game = gameWithUnit(1000, 0.35f);
    setSpeed(game, 0);
    const double start = pc.clock.now();
    pacedPause(game, pc.platform(), 1);
    // Factor 2.0 gives the limit 2000 and 2001 passes. With the old factor 0.35 the pause would
    // have lasted only 0.351 seconds.
    EXPECT_NEAR(pc.clock.now() - start, 2.001, 1e-6);
}

TEST(Pauses, PacedAndFixedPausesLeaveKeysQueuedInOrder) {
    for (bool paced : {true, false}) {
        SCOPED_TRACE(paced ? "paced" : "fixed");
        HeadlessPc pc;
        Game game = gameWithUnit(1000, 1);
        pc.type("a");
        // The pause lasts 1.001 seconds, so b arrives in the middle of it, while a is already
        // waiting when it starts.
        pc.keys.pressAt(0.5, 'b');
        if (paced) {
            pacedPause(game, pc.platform(), 1);
        } else {
            fixedPause(game, pc.platform(), 1);
        }
        EXPECT_EQ(pc.platform().readKey(), Key{'a'});
        EXPECT_EQ(pc.platform().readKey(), Key{'b'});
        EXPECT_EQ(pc.platform().readKey(), std::nullopt);
    }
}

TEST(Pauses, DrainPauseDropsKeysTypedBeforeAndDuringButNotAfter) {
    HeadlessPc pc;
    // The keys a and b wait before the pause, c and d fall inside its 0.501 seconds, and e comes
    // well after it.
    Game game = gameWithUnit(1000, 0.5f);  // 501 passes: about half a second
    pc.type("ab");
    pc.keys.pressAt(0.2, 'c');
    pc.keys.pressAt(0.45, 'd');
    pc.keys.pressAt(2.0, 'e');
    const double start = pc.clock.now();
    drainPause(game, pc.platform());
    EXPECT_NEAR(pc.clock.now() - start, 0.501, 0.02);
    EXPECT_LT(pc.clock.now(), 2.0);
    // The key e does not exist for the keyboard until the clock reaches its time, so the clock is
    // moved there before reading. The empty read that follows shows that none of the four earlier
    // keys survived.
    pc.clock.advanceTo(2.0);
    EXPECT_EQ(pc.platform().readKey(), Key{'e'});
    EXPECT_EQ(pc.platform().readKey(), std::nullopt);
}

// ---- timed waits -------------------------------------------------------------------------------

TEST(WaitSeconds, AKeyEndsTheWaitEarlyAndStaysQueued) {
    struct Case {
        const char* name;
        int seconds;
        std::optional<double> keyAt;
        double elapsed;
    };
    // The expected time is the earlier of the key and the end of the wait: a key at 0.5 cuts two
    // seconds to 0.5, and one at 3.0 leaves a one-second wait whole.
    const Case cases[] = {
        {"no key: the whole wait", 2, std::nullopt, 2.0},
        {"a key half way", 2, 0.5, 0.5},
        {"a key after the wait is not waited for", 1, 3.0, 1.0},
        {"a key already typed: no wait at all", 2, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        if (c.keyAt) pc.keys.pressAt(*c.keyAt, 'k');
        waitSeconds(pc.platform(), c.seconds);
        EXPECT_NEAR(pc.clock.now(), c.elapsed, 1e-6);
        // A key due after the wait has not arrived yet, so reading it here would find nothing; the
        // other keys must still be in the queue.
        if (c.keyAt && *c.keyAt <= c.seconds) {
            EXPECT_EQ(pc.platform().readKey(), Key{'k'});
        }
    }
}

// ---- calibration --------------------------------------------------------------------------------

TEST(Calibration, ShowsItsMessageInBlueAndLeavesBlackOnGrey) {
    HeadlessPc pc;
    Game game;
    pc.screen().setColor(color::black, color::lightGrey);
    pc.screen().clear();
    calibrateDelayUnit(game, pc.platform());
    EXPECT_EQ(pc.text(10, 33, 14), "please wait...");
    // The message has 14 characters and fills columns 33 to 46. Its blue must not stay in effect,
    // which the two checks after the loop make sure of.
    for (int column = 33; column < 33 + 14; ++column) {
        EXPECT_EQ(pc.screen().cell(10, column).foreground, color::blue);
        EXPECT_EQ(pc.screen().cell(10, column).background, color::lightGrey);
    }
    EXPECT_EQ(pc.screen().foreground(), color::black);
    EXPECT_EQ(pc.screen().background(), color::lightGrey);
}

// The virtual clock moves 1 ms per read, so the measuring loop makes about 5000 passes in its
// five seconds: 1000 passes a second, whatever the time of day it started at.
TEST(Calibration, NeverMeasuresAcrossMidnight) {
    struct Case {
        const char* name;
        double startOfDay;
        double waitBeforeMeasuring;  // the rest of the day when it started in its last 7 s
    };
    // A day has 86400 seconds, so the last seven begin at 86393. A start at 86392.9 still leaves
    // room for the five-second measurement and does not wait; a start at 86394 first waits the 6
    // seconds to midnight.
    const Case cases[] = {
        {"noon", 12 * 3600.0, 0},
        {"just outside the last seven seconds", 86392.9, 0},
        {"in the last seven seconds", 86394, 6},
        {"one second before midnight", 86399, 1},
        {"a moment before midnight", 86399.9, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        Game game;
        pc.clock.setStartOfDay(c.startOfDay);
        calibrateDelayUnit(game, pc.platform());
        // About 5000 passes over five seconds give 1000. The small tolerance allows for clock
        // reads outside the counting loop.
        EXPECT_NEAR(game.pacing.delayUnit, 1000, 2);
        EXPECT_EQ(game.pacing.measuredDelayUnit, game.pacing.delayUnit);
        // The virtual clock starts at 0, so it now shows the wait plus the measurement: 6 + 5 = 11
        // seconds for the start at 86394.
        EXPECT_NEAR(pc.clock.now(), c.waitBeforeMeasuring + 5, 0.1);
        // The reseed came with the message, before the wait and the measurement.
        ASSERT_EQ(pc.random.reseeds.size(), 1u);
        // A reseed after the wait would have seen a time of day near 0, just past midnight, and
        // not the starting time.
        EXPECT_NEAR(pc.random.reseeds[0], c.startOfDay, 0.01);
        if (c.waitBeforeMeasuring > 0) {
            const double timeOfDay = pc.platform().secondsSinceMidnight();
            // The time of day falls back to 0 at midnight. A value just above 5 therefore means
            // that the whole measurement ran in the new day, with no jump backwards between its
            // start and its end.
            EXPECT_GT(timeOfDay, 5) << "the five seconds were measured after midnight";
            EXPECT_LT(timeOfDay, 60);
        }
    }
}

}  // namespace
}  // namespace dw::test
