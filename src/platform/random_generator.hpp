#pragma once
// The random source of both backends' games: a 64-bit Mersenne twister, reseeded from the
// time of day as the game asks. Headless runs script values in front of it.
#include <cstdint>

#include "platform/platform.hpp"
#include "platform/twister64.hpp"

namespace dw {

class RandomGenerator : public RandomDevice {
public:
    explicit RandomGenerator(double seed = 0.0) { reseed(seed); }
    // In the header, so that a source holding a generator of its own draws without a call.
    // 53 random bits: every value is exactly representable and strictly below 1.
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    void reseed(double seed) override;

private:
    Twister64 engine_;
};

}  // namespace dw
