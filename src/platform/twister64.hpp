#pragma once
// The 64-bit Mersenne twister of the standard library (std::mt19937_64), value for value,
// seeded the same way from a seed sequence, but twisting and tempering its 312 words a
// block at a time, two words to a vector register. The game draws a dozen values a hand and
// the headless simulation plays a million hands a second: a draw is then one load.
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace dw {

class Twister64 {
public:
    static constexpr std::size_t stateSize = 312;

    // As std::mt19937_64's seed() from a seed sequence; a new twister is seeded from an empty one.
    Twister64() {
        std::seed_seq none;
        seed(none);
    }
    void seed(std::seed_seq& sequence);

    std::uint64_t operator()() {
        if (next_ == stateSize) refill();
        return outputs_[next_++];
    }

private:
    // The next 312 words of the state, and their tempered values as the outputs.
    void refill();

    std::array<std::uint64_t, stateSize> state_{};
    std::array<std::uint64_t, stateSize> outputs_{};
    std::size_t next_ = stateSize;
};

}  // namespace dw
