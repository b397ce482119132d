// Random keys and stick movements from the full start: the game must neither crash nor stop,
// and its counters must stay consistent whatever is typed.
#include <gtest/gtest.h>

#include "support/monkey_session.hpp"

namespace dw::test {
namespace {

TEST(Monkey, RandomKeysFromTheFullStart) {
    struct Case {
        std::uint64_t seed;
        bool joystick;
    };
    const Case cases[] = {{1, false}, {2, true}, {3, false}, {4, true}};
    std::array<std::array<std::uint64_t, 10>, 2> dealt{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        MonkeyOptions options;
        options.seed = c.seed;
        options.joystick = c.joystick;
        options.keys = 15000;
        const MonkeyReport report = runMonkey(options);
        EXPECT_EQ(report.failure, "");
        EXPECT_EQ(report.keysTyped, options.keys);
        EXPECT_GT(report.handsScored, 0u);
        for (std::size_t mode = 0; mode < 2; ++mode) {
            for (std::size_t speed = 0; speed < 10; ++speed) dealt[mode][speed] += report.handsBySpeed[mode][speed];
        }
    }
    // The keys reached both modes at every speed.
    for (std::size_t mode = 0; mode < 2; ++mode) {
        for (std::size_t speed = 0; speed < 10; ++speed) {
            EXPECT_GT(dealt[mode][speed], 0u) << "mode " << mode << ", speed " << speed;
        }
    }
}

}  // namespace
}  // namespace dw::test
