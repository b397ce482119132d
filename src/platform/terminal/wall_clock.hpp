#pragma once
// The real PC's clock: the local time of day, a monotonic clock for everything that measures
// elapsed time, and sleeps that use no processor.
#include <functional>

#include "platform/platform.hpp"

namespace dw {

// Seconds on CLOCK_MONOTONIC.
double steadySeconds();
// Sleeps without spinning; ends early when the program is asked to end.
void sleepSeconds(double seconds);

class WallClock : public Clock {
public:
    // `attend` is called whenever the terminal needs looking after (a stop, a continue, a
    // resize), so that a long pause or a busy count does not keep Ctrl-Z or a resize waiting.
    explicit WallClock(std::function<void()> attend = {}) : attend_(std::move(attend)) {}

    double secondsSinceMidnight() override;
    double monotonicSeconds() override;
    // Keys typed meanwhile stay queued in the terminal; ends early when the program is asked
    // to end.
    void sleep(double seconds) override;

private:
    void attendIfNeeded();

    std::function<void()> attend_;
};

}  // namespace dw
