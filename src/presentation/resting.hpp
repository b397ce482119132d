#pragma once
// How a screen that waits for a key rests between two reads that found none: it sleeps until
// a key is typed (the key stays queued for the next read) or until what it shows must change.
#include "platform/platform.hpp"

namespace dw {

// For a screen on which nothing changes until a key comes; at most a second at a time.
void restUntilKey(Platform& pc);

// For a screen that shows the clock: also no later than the clock's next minute. shownAt is
// the time of day the clock shows, as showClock returned it.
void restUntilKeyOrNextMinute(Platform& pc, double shownAt);

}  // namespace dw
