/*
 * Checks the virtual PC: a test sets up keys, cards, files and the time of day on the members of
 * HeadlessPc, then makes its calls through platform() and looks at what came back and how far
 * pc.clock moved. Waiting passes virtual time only, so a wait of seconds can be checked to a
 * billionth. Each test builds its own HeadlessPc, but a shutdown request is made outside it and
 * has to be cleared by hand.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_pc.hpp"

namespace dw::test {
namespace {

TEST(HeadlessKeys, TimedWaitEndsAtAKeyAndLeavesItQueued) {
    HeadlessPc pc;
    pc.keys.pressAt(0.5, 'x');
    const double start = pc.clock.now();
    EXPECT_TRUE(pc.platform().waitForKey(2));
    EXPECT_NEAR(pc.clock.now() - start, 0.5, 1e-9);
    // The wait only noticed the key; reading is what takes it from the queue.
    EXPECT_EQ(pc.platform().readKey(), Key{'x'});
}

TEST(HeadlessKeys, TimedWaitWithoutAKeyTakesItsWholeLength) {
    HeadlessPc pc;
    pc.keys.pressAt(10, 'x');
    EXPECT_FALSE(pc.platform().waitForKey(2));
    EXPECT_NEAR(pc.clock.now(), 2, 1e-9);
}

TEST(HeadlessKeys, KeysTypedNowComeInOrder) {
    HeadlessPc pc;
    pc.type("ab");
    EXPECT_EQ(pc.platform().readKey(), Key{'a'});
    EXPECT_EQ(pc.platform().readKey(), Key{'b'});
}

TEST(HeadlessKeys, AnEmptyScriptEndsTheRunOnceTheGameOnlyWaits) {
    HeadlessPc pc;
    int reads = 0;
    EXPECT_THROW(
        {
            for (;;) {
                pc.platform().readKey();
                ++reads;
            }
        },
        StopRun);
    // The run must not end at the first read that finds no key: only time spent idle, up to
    // idleLimitSeconds, ends it.
    EXPECT_GT(reads, 100);
    EXPECT_LE(pc.clock.now(), pc.keys.idleLimitSeconds + 0.1);
}

TEST(HeadlessKeys, DrawingWhileWaitingIsNotIdle) {
    HeadlessPc pc;
    pc.keys.maxVirtualSeconds = 60;
    // A screen that animates while it waits must not be taken for a finished script before
    // the backstop; it is stopped by the backstop only.
    EXPECT_THROW(
        {
            for (int i = 0;; ++i) {
                // The number differs on every pass, so the screen really changes each time.
                pc.screen().printAt(1, 1, std::to_string(i));
                pc.platform().waitForKey(1);
            }
        },
        StopRun);
    EXPECT_GT(pc.clock.now(), 59);
}

TEST(HeadlessSpeaker, TonesQueueOneDeep) {
    HeadlessPc pc;
    pc.platform().playTone(500, 2);  // 2 / 18.2 s
    EXPECT_NEAR(pc.clock.now(), 0, 1e-9) << "the first tone returns at once";
    pc.platform().playTone(600, 1);
    // A tick is 1/18.2 s, so the two ticks of the first tone end at about 0.110 s. The second call
    // returns then, as its own tone starts, and does not wait for that tone to end.
    EXPECT_NEAR(pc.clock.now(), 2 / 18.2, 1e-9) << "the second waited for the first";
    ASSERT_EQ(pc.speaker.tones.size(), 2u);
    EXPECT_NEAR(pc.speaker.tones[1].start, 2 / 18.2, 1e-9);
}

TEST(HeadlessRandom, ScriptedCardsComeFirstThenTheGenerator) {
    HeadlessPc pc;
    pc.random.scriptCards({1, 52});
    // The card is the random number times 52, cut to a whole number, plus 1. Card 1 therefore
    // needs a value below 1/52 and card 52 one from 51/52 up; a value of 1.0 would make card 53,
    // hence the strict upper bound below.
    EXPECT_EQ(static_cast<int>(pc.platform().random() * 52) + 1, 1);
    EXPECT_EQ(static_cast<int>(pc.platform().random() * 52) + 1, 52);
    for (int i = 0; i < 1000; ++i) {
        const double r = pc.platform().random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(HeadlessClock, TimeOfDayWrapsAtMidnight) {
    HeadlessPc pc;
    // Half a second before midnight: one second more makes 86400.5, which has to read as 0.5 s
    // into the new day.
    pc.clock.setStartOfDay(86399.5);
    pc.clock.setReadQuantum(0);
    EXPECT_EQ(pc.platform().timeOfDay(), "23:59:59");
    pc.clock.advanceBy(1);
    EXPECT_EQ(pc.platform().timeOfDay(), "00:00:00");
}

TEST(HeadlessFiles, ReadingPastTheEndIsAFailure) {
    HeadlessPc pc;
    // One line ends in CR LF and the other in LF alone; neither ending may show in the text, and
    // the last one does not begin a third, empty line.
    pc.files.files["a.txt"] = "one\r\ntwo\n";
    auto file = pc.platform().openTextFile("a.txt");
    EXPECT_EQ(file->readLine(), "one");
    EXPECT_EQ(file->readLine(), "two");
    EXPECT_TRUE(file->atEnd());
    EXPECT_THROW(file->readLine(), DeviceError);
    EXPECT_THROW(pc.platform().openTextFile("missing.txt"), DeviceError);
}

TEST(Platform, AShutdownRequestStopsTheNextCall) {
    HeadlessPc pc;
    requestShutdown();
    EXPECT_THROW(pc.platform().readKey(), ShutdownRequested);
    // The request does not belong to pc, so it is withdrawn here before the next call and before
    // other tests run in the same process.
    clearShutdownRequest();
    EXPECT_NO_THROW(pc.platform().playTone(600, 1));
}

}  // namespace
}  // namespace dw::test
