#include "platform/terminal/curses_keyboard.hpp"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/terminal/key_decoding.hpp"
#include "platform/terminal/terminal_session.hpp"
#include "platform/terminal/wall_clock.hpp"

namespace dw {

namespace {

constexpr int pollMilliseconds = 10;
// A terminal that has gone away reads as ready for ever; waits then go in steps this long
// rather than spin (its hang-up ends the game soon anyway).
constexpr double hungUpStepSeconds = 0.05;

// Sleeps until the terminal has input, a signal handler noted something, or the time is up.
void sleepUntilInput(double seconds) {
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {terminalWakeDescriptor(), POLLIN, 0}};
    const nfds_t count = watched[1].fd >= 0 ? 2 : 1;
    // Rounded up, so that a wait for the next moment the screen changes does not end just
    // before it.
    const int milliseconds = static_cast<int>(std::min(std::ceil(seconds * 1000), 24.0 * 3600 * 1000));
    const int ready = poll(watched, count, milliseconds);
    clearTerminalWakes();
    if (ready > 0 && (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        sleepSeconds(std::min(seconds, hungUpStepSeconds));
    }
}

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
        // Keys curses has read in already are no input to poll for: they come first.
        held_ = fetch(0);
        if (held_) return true;
        const double left = end - steadySeconds();
        if (left <= 0 || shutdownRequested()) return false;
        sleepUntilInput(left);
        screen_.attend();
    }
}

std::optional<Key> CursesKeyboard::fetch(int milliseconds) {
    // Once the game is to end, curses is asked for nothing more. Ended while stopped, the
    // game has left its screen already, and a read would switch the keypad back to the
    // game's mode (curses does so on the first read after a stop), which the way out would
    // then not undo: the game does not return to its screen only to leave it again.
    if (shutdownRequested()) return std::nullopt;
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
