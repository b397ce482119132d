#include "session/key_waits.hpp"

#include "presentation/banner.hpp"
#include "presentation/resting.hpp"

namespace dw {

namespace {
// Between reads the wait sleeps until a key is typed, up to this long, instead of spinning.
constexpr double idleSeconds = 0.25;
}  // namespace

void waitForKeyValue(Platform& pc, Key wanted) {
    for (;;) {
        if (const std::optional<Key> key = pc.readKey()) {
            if (*key == wanted) return;
            continue;
        }
        pc.waitForKey(idleSeconds);
    }
}

void waitForAnyKey(Platform& pc) {
    while (!pc.readKey()) pc.waitForKey(idleSeconds);
}

Key waitForKeyShowingClock(Platform& pc) {
    for (;;) {
        const double shownAt = showClock(pc);
        if (const std::optional<Key> key = pc.readKey()) return *key;
        restUntilKeyOrNextMinute(pc, shownAt);
    }
}

}  // namespace dw
