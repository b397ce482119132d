#include "presentation/resting.hpp"

#include <algorithm>
#include <cmath>

namespace dw {

namespace {

// No rest lasts longer than this: one wake-up a second costs nothing, and a rest never runs
// far past a moment its screen did not foresee.
constexpr double longestRestSeconds = 1.0;
constexpr double secondsPerMinute = 60;

}  // namespace

void restUntilKey(Platform& pc) { pc.rest(longestRestSeconds); }

void restUntilKeyOrNextMinute(Platform& pc, double shownAt) {
    const double untilNextMinute = secondsPerMinute - std::fmod(shownAt, secondsPerMinute);
    pc.rest(std::min(longestRestSeconds, untilNextMinute));
}

}  // namespace dw
