#include "platform/terminal/curses_keyboard.hpp"

#include <curses.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/terminal/key_decoding.hpp"
#include "platform/terminal/wall_clock.hpp"

namespace dw {

namespace {

constexpr int pollMilliseconds = 10;
// Long enough to cost nothing, short enough that Ctrl-C or a resize is noticed at once.
constexpr int waitSliceMilliseconds = 50;

}  // namespace

std::optional<Key> CursesKeyboard::readKey() {
    screen_.attend();
    if (held_) return std::exchange(held_, std::nullopt);
    return fetch(pollMilliseconds);
}

bool CursesKeyboard::waitForKey(double seconds) {
    screen_.attend();
    if (held_) return true;
    const double end = steadySeconds() + std::max(0.0, seconds);
    for (;;) {
        const double left = end - steadySeconds();
        const int slice = std::clamp(static_cast<int>(std::ceil(left * 1000)), 0, waitSliceMilliseconds);
        held_ = fetch(slice);
        if (held_) return true;
        if (left <= 0 || shutdownRequested()) return false;
        screen_.attend();
    }
}

std::optional<Key> CursesKeyboard::fetch(int milliseconds) {
    if (timeout_ != milliseconds) {
        timeout(milliseconds);
        timeout_ = milliseconds;
    }
    const double start = steadySeconds();
    wint_t code = 0;
    const int status = get_wch(&code);
    if (status == ERR) {
        // Input that fails at once (a terminal gone away) must not turn the polling into a spin.
        const double early = milliseconds / 1000.0 - (steadySeconds() - start);
        if (early > 0.001) sleepSeconds(early);
        return std::nullopt;
    }
    return decodeKey(status == KEY_CODE_YES ? CursesInput::FunctionKey : CursesInput::Character,
                     static_cast<std::uint32_t>(code));
}

}  // namespace dw
