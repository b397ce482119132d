/*
 * Follows the timing of playTone on clocks that the test controls, so no real time is spent
 * waiting. A call returns while its own tone is still running, and the next call sleeps until that
 * tone is over. busyUntil tells when the latest tone ends.
 */
#include "platform/terminal/silent_speaker.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_pc.hpp"

namespace dw::test {
namespace {

// The PC's timer ticks about 18.2 times a second, so one tick lasts roughly 0.055 s.
constexpr double tick = 1 / 18.2;

// One call of a melody: the game does `busyFor` seconds of other work first, then plays.
struct Call {
    double busyFor;
    int hertz;
    int ticks;
    double returnsAt;  // the clock when playTone returns
    double endsAt;     // when that tone is over
};

struct Case {
    const char* what;
    std::vector<Call> calls;
};

TEST(SilentSpeaker, QueuesOneToneDeepOnTheClock) {
    // Times are absolute within a case. In the row with work between tones, the first tone ends at
    // 4 ticks and the work uses up 1, so the second call waits the other 3, returns at 4 and its
    // tone ends at 5.
    const Case cases[] = {
        {"the first tone returns at once",
         {{0, 440, 2, 0, 2 * tick}}},
        {"the second waits for the first; the third for the second",
         {{0, 440, 2, 0, 2 * tick}, {0, 660, 3, 2 * tick, 5 * tick}, {0, 880, 1, 5 * tick, 6 * tick}}},
        {"work between tones shortens the wait",
         {{0, 440, 4, 0, 4 * tick}, {tick, 440, 1, 4 * tick, 5 * tick}}},
        {"a tone after a gap starts when it is played",
         {{0, 440, 1, 0, tick}, {1.0, 440, 2, 1.0, 1.0 + 2 * tick}}},
        {"rests (15 kHz and up) take their time in the same way",
         {{0, 32767, 2, 0, 2 * tick}, {0, 440, 1, 2 * tick, 3 * tick}}},
        {"a tone of no ticks takes no time",
         {{0, 440, 0, 0, 0}, {0, 440, 1, 0, tick}}},
        {"negative ticks count as none",
         {{0, 440, -5, 0, 0}, {0, 440, 1, 0, tick}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualClock clock;
        clock.setReadQuantum(0);
        SilentSpeaker speaker(clock);
        for (const Call& call : c.calls) {
            clock.advanceBy(call.busyFor);
            speaker.playTone(call.hertz, call.ticks);
            EXPECT_NEAR(clock.now(), call.returnsAt, 1e-9);
            EXPECT_NEAR(speaker.busyUntil(), call.endsAt, 1e-9);
        }
    }
}

// A sleep that wakes late must not push every later tone back.
class LateClock : public Clock {
public:
    double secondsSinceMidnight() override { return now; }
    double monotonicSeconds() override { return now; }
    void sleep(double seconds) override { now += seconds + 0.004; }
    double now = 0;
};

TEST(SilentSpeaker, LateWakeUpsDoNotAddUp) {
    LateClock clock;
    SilentSpeaker speaker(clock);
    // The first call does not wait and the other 99 do. Counting each tone from the late wake-up
    // instead of from the previous tone's end would add 99 * 0.004, about 0.4 s.
    for (int i = 0; i < 100; ++i) speaker.playTone(440, 1);
    EXPECT_NEAR(speaker.busyUntil(), 100 * tick, 1e-9);
}

}  // namespace
}  // namespace dw::test
