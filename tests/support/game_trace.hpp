#pragma once
// What a player could see and hear of a game, boiled down to one number: at every key read,
// every cell of the screen (glyph and colours), the cursor, the virtual time and the tones
// sounded since the read before, folded into a 64-bit FNV-1a digest. Two runs with the same
// digest showed the same screens, made the same sounds and took the same pauses, read by
// read; so a digest recorded once pins a game's behaviour down for good.
#include <cstdint>
#include <cstddef>

#include "platform/headless/headless_pc.hpp"

namespace dw::test {

class GameTrace {
public:
    // At a key read of the game on this PC.
    void addKeyRead(const HeadlessPc& pc);
    std::uint64_t digest() const { return digest_; }

private:
    void add(std::uint64_t value);

    std::uint64_t digest_ = 14695981039346656037ULL;
    std::size_t tonesSeen_ = 0;
};

}  // namespace dw::test
