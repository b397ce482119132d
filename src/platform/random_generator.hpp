#pragma once
// The random source of both backends' games: the standard library's 64-bit Mersenne twister,
// reseeded from the time of day as the game asks. Headless runs script values in front of it.
#include <random>

#include "platform/platform.hpp"

namespace dw {

class RandomGenerator : public RandomDevice {
public:
    explicit RandomGenerator(double seed = 0.0) { reseed(seed); }
    // 53 random bits: every value is exactly representable and strictly below 1.
    double next() override;
    void reseed(double seed) override;

private:
    std::mt19937_64 engine_;
};

}  // namespace dw
