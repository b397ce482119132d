#include "platform/terminal/wall_clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace dw::test {
namespace {

// A zone five and a half hours from UTC, whatever the machine's own, so that a clock that
// forgot the zone is caught.
class ZoneFarFromUtc {
public:
    ZoneFarFromUtc() {
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
        setenv("TZ", "DWT-5:30", 1);
        tzset();
    }
    ~ZoneFarFromUtc() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

// The clock reads the wall's local time: compared with the C library's own reading, taken
// just before and after so that a second boundary in between cannot fail the test.
TEST(WallClock, SecondsSinceMidnightAreLocalTime) {
    ZoneFarFromUtc zone;
    WallClock clock;
    const std::time_t before = std::time(nullptr);
    const double seconds = clock.secondsSinceMidnight();
    const std::time_t after = std::time(nullptr);
    auto local = [](std::time_t t) {
        std::tm parts{};
        localtime_r(&t, &parts);
        return parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
    };
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 86401);
    const double low = local(before), high = local(after) + 1.0;
    if (low <= high) {  // not across midnight
        EXPECT_GE(seconds, low);
        EXPECT_LT(seconds, high);
    }
}

TEST(WallClock, MonotonicSecondsNeverGoBack) {
    WallClock clock;
    double last = clock.monotonicSeconds();
    for (int i = 0; i < 1000; ++i) {
        const double now = clock.monotonicSeconds();
        ASSERT_GE(now, last);
        last = now;
    }
}

// A pause must not hold the program up once it has been asked to end (SIGTERM in the middle
// of a five-second wait). With the request already made, a long sleep returns at once.
TEST(WallClock, SleepsEndWhenTheProgramIsAskedToEnd) {
    WallClock clock;
    requestShutdown();
    const double start = steadySeconds();
    clock.sleep(30);
    sleepSeconds(30);
    const double took = steadySeconds() - start;
    clearShutdownRequest();
    EXPECT_LT(took, 1.0);
}

}  // namespace
}  // namespace dw::test
