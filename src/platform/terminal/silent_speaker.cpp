#include "platform/terminal/silent_speaker.hpp"

#include <algorithm>

namespace dw {

namespace {
constexpr double ticksPerSecond = 18.2;
}

void SilentSpeaker::playTone(int /*hertz*/, int ticks) {
    const double now = clock_.monotonicSeconds();
    if (now < busyUntil_) clock_.sleep(busyUntil_ - now);
    // A queued tone starts the moment the one before it ends, however late the wait woke up,
    // so a long melody does not drift.
    const double start = std::max(now, busyUntil_);
    busyUntil_ = start + std::max(ticks, 0) / ticksPerSecond;
}

}  // namespace dw
