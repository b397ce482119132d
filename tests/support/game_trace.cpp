#include "support/game_trace.hpp"

#include <cmath>

namespace dw::test {

void GameTrace::add(std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
        digest_ ^= (value >> (8 * byte)) & 0xFF;
        digest_ *= 1099511628211ULL;
    }
}

void GameTrace::addKeyRead(const HeadlessPc& pc) {
    const TextScreen& screen = pc.screen();
    for (int row = 1; row <= TextScreen::rows; ++row) {
        for (int column = 1; column <= TextScreen::columns; ++column) {
            const Cell cell = screen.cell(row, column);
            add(static_cast<std::uint64_t>(cell.glyph) | static_cast<std::uint64_t>(cell.foreground) << 8 |
                static_cast<std::uint64_t>(cell.background) << 16);
        }
    }
    add(static_cast<std::uint64_t>(screen.cursorRow()) << 8 | static_cast<std::uint64_t>(screen.cursorColumn()));
    // Microseconds of virtual time: finer than any pause, coarser than rounding noise.
    add(static_cast<std::uint64_t>(std::llround(pc.clock.now() * 1e6)));
    const auto& tones = pc.speaker.tones;
    for (; tonesSeen_ < tones.size(); ++tonesSeen_) {
        const ToneRecord& tone = tones[tonesSeen_];
        add(static_cast<std::uint64_t>(tone.hertz) << 16 | static_cast<std::uint64_t>(tone.ticks));
        add(static_cast<std::uint64_t>(std::llround(tone.start * 1e6)));
    }
}

}  // namespace dw::test
