#include "platform/random_generator.hpp"

#include <bit>
#include <cstdint>

namespace dw {

double RandomGenerator::next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

void RandomGenerator::reseed(double seed) {
    // The time of day's fraction matters: seeding from the whole bit pattern keeps two
    // starts a clock tick apart on different sequences.
    std::seed_seq sequence{static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(seed)),
                           static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(seed) >> 32)};
    engine_.seed(sequence);
}

}  // namespace dw
