#include "platform/terminal/wall_clock.hpp"

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/terminal/terminal_session.hpp"

namespace dw {

namespace {

// A signal ends a nanosleep early anyway; the slice only bounds how late a signal that came
// just before the sleep began is seen.
constexpr double sleepSlice = 0.1;

timespec toTimespec(double seconds) {
    const double whole = std::floor(seconds);
    return timespec{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
}

}  // namespace

double steadySeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void sleepSeconds(double seconds) {
    const double end = steadySeconds() + seconds;
    for (double left = seconds; left > 0 && !shutdownRequested(); left = end - steadySeconds()) {
        const timespec slice = toTimespec(std::min(left, sleepSlice));
        nanosleep(&slice, nullptr);
    }
}

double WallClock::secondsSinceMidnight() {
    attendIfNeeded();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // From the broken-down local time rather than the epoch, so that summer time and the
    // time zone come out as the wall shows them.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallClock::monotonicSeconds() {
    attendIfNeeded();
    return steadySeconds();
}

void WallClock::sleep(double seconds) {
    const double end = steadySeconds() + seconds;
    for (double left = seconds; left > 0 && !shutdownRequested(); left = end - steadySeconds()) {
        attendIfNeeded();
        sleepSeconds(std::min(left, sleepSlice));
    }
}

void WallClock::attendIfNeeded() {
    if (attend_ && terminalAttentionPending()) attend_();
}

}  // namespace dw
