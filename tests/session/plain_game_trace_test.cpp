// The plain game, pinned down: monkeys at the keyboard from the full start, every screen,
// tone and pause of their runs folded into a digest at every key read, against the digests
// the game gave when every machine but its own was still to come. The plain game changes
// only where an issue names the change; then these digests are recorded again, with it.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/game_trace.hpp"
#include "support/monkey_session.hpp"

namespace dw::test {
namespace {

struct TracedRun {
    std::uint64_t digest = 0;
    MonkeyReport report;
};

TracedRun traceMonkey(const MonkeyOptions& options) {
    MonkeyRun run(options);
    GameTrace trace;
    run.atKeyRead = [&] {
        trace.addKeyRead(run.pc());
        return false;
    };
    run.run();
    return {trace.digest(), run.report()};
}

TEST(PlainGameTrace, EveryScreenToneAndPauseIsAsRecorded) {
    struct Case {
        std::uint64_t seed;
        bool joystick;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {11, false, 0xc60205a997d4137dULL},
        {12, true, 0x11bd9ffca923ccb2ULL},
        {13, false, 0xd037f66ef090b676ULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        MonkeyOptions options;
        options.seed = c.seed;
        options.joystick = c.joystick;
        options.keys = 4000;
        const TracedRun run = traceMonkey(options);
        ASSERT_EQ(run.report.failure, "");
        EXPECT_GT(run.report.handsScored, 50u);
        EXPECT_EQ(run.digest, c.digest) << std::hex << run.digest;
    }
}

}  // namespace
}  // namespace dw::test
