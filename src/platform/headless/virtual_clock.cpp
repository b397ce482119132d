#include <algorithm>
#include <cmath>

#include "platform/headless/headless_pc.hpp"

namespace dw {

double VirtualClock::secondsSinceMidnight() {
    now_ += readQuantum_;
    return std::fmod(startOfDay_ + now_, 86400.0);
}

double VirtualClock::monotonicSeconds() {
    now_ += readQuantum_;
    return now_;
}

double VirtualClock::secondsSinceEpoch() { return startDate_ + startOfDay_ + now_; }

void VirtualClock::sleep(double seconds) { advanceBy(seconds); }

void VirtualClock::advanceTo(double time) { now_ = std::max(now_, time); }

void VirtualClock::advanceBy(double seconds) { now_ += std::max(0.0, seconds); }

}  // namespace dw
