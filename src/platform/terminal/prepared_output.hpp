#pragma once
// Bytes for the terminal made ready in normal code, for a signal handler to write() later: a
// crash handler may call neither curses nor the allocator, so the terminal's own strings are
// rendered here beforehand, as curses would send them.
#include <array>
#include <cstddef>

namespace dw {

class PreparedOutput {
public:
    // Appends a string of the current terminal's description, as tigetstr gives it (a missing
    // one adds nothing): its padding ("$<2>") becomes pad characters or nothing, as the
    // description says, where written raw it would reach the screen as text. What no longer
    // fits is left out.
    void appendTerminfo(const char* sequence);

    void reset() { size_ = 0; }
    // Safe in a signal handler.
    const char* data() const noexcept { return bytes_.data(); }
    std::size_t size() const noexcept { return size_; }

private:
    std::array<char, 256> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace dw
