#include "platform/random_generator.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace dw::test {
namespace {

// Far enough to cross several refills of the twister's 312-word state.
constexpr int draws = 5 * 312 + 7;

// The game's source: 53 bits of the standard twister seeded from the seed's bit pattern, the
// values a game of this program has always dealt from.
TEST(RandomGenerator, DrawsWhatTheStandardTwisterGivesForTheSeedsBitPattern) {
    for (const double seed : {0.0, 1.0, 43200.125, 86399.99}) {
        SCOPED_TRACE(seed);
        const auto bits = std::bit_cast<std::uint64_t>(seed);
        std::seed_seq sequence{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
        std::mt19937_64 library(sequence);
        RandomGenerator generator(seed);
        for (int k = 0; k < draws; ++k) {
            ASSERT_EQ(generator.next(), static_cast<double>(library() >> 11) * 0x1.0p-53) << "draw " << k;
        }
    }
}

TEST(RandomGenerator, ReseedingStartsTheSequenceOverAndEveryValueIsBelowOne) {
    RandomGenerator generator(12.5);
    std::vector<double> first;
    for (int k = 0; k < draws; ++k) {
        first.push_back(generator.next());
        ASSERT_GE(first.back(), 0.0);
        ASSERT_LT(first.back(), 1.0);
    }
    generator.reseed(12.5);
    for (int k = 0; k < draws; ++k) ASSERT_EQ(generator.next(), first[static_cast<std::size_t>(k)]) << "draw " << k;
}

}  // namespace
}  // namespace dw::test
