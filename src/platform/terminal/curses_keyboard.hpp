#pragma once
// The keyboard of the real PC: keys from curses as the PC's character codes.
#include <optional>

#include "platform/platform.hpp"
#include "platform/terminal/curses_screen.hpp"

namespace dw {

class CursesKeyboard : public Keyboard {
public:
    explicit CursesKeyboard(CursesScreen& screen) : screen_(screen) {}
    CursesKeyboard(const CursesKeyboard&) = delete;
    CursesKeyboard& operator=(const CursesKeyboard&) = delete;

    // With nothing queued this blocks for a few milliseconds, so that a polling loop sleeps
    // most of the time instead of spinning a core.
    std::optional<Key> readKey() override;
    // Returns as soon as a key is queued, keeping it for the next read. Sleeps in one wait on
    // the terminal meanwhile, which a signal (an end request, a stop, a resize) cuts short.
    bool waitForKey(double seconds) override;
    // The same wait.
    void rest(double seconds) override { waitForKey(seconds); }

private:
    std::optional<Key> fetch(int milliseconds);

    CursesScreen& screen_;
    std::optional<Key> held_;  // seen by waitForKey, not yet read
    int timeout_ = -2;         // the curses input timeout now set
};

}  // namespace dw
