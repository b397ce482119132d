/*
 * Runs the project's 64-bit twister beside std::mt19937_64 and demands equal output draw by draw.
 * Both sides get the same seed words through std::seed_seq, so a mismatch points at the seeding or
 * at the generator step. The last test goes one layer up and checks the doubles that
 * RandomGenerator makes from such a twister.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/random_generator.hpp"
#include "platform/twister64.hpp"

namespace dw::test {
namespace {

// Far enough to cross several refills of the 312-word state, and the word 311/0 seam.
constexpr int draws = 5 * 312 + 7;

TEST(Twister64, GivesTheStandardTwistersValuesForEverySeedSequence) {
    const std::vector<std::vector<std::uint32_t>> seeds = {
        {}, {0}, {1}, {0xFFFFFFFFu, 0xFFFFFFFFu}, {5489}, {0x40F51800u, 0x40E5F3CCu}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    for (const auto& words : seeds) {
        SCOPED_TRACE(testing::PrintToString(words));
        std::seed_seq forOurs(words.begin(), words.end());
        std::seed_seq forTheLibrarys(words.begin(), words.end());
        Twister64 ours;
        ours.seed(forOurs);
        std::mt19937_64 library(forTheLibrarys);
        // ASSERT_EQ leaves the whole test at the first mismatch, since one wrong state word spoils
        // later draws too; the remaining seeds are then not tried.
        for (int k = 0; k < draws; ++k) ASSERT_EQ(ours(), library()) << "draw " << k;
    }
}

TEST(Twister64, SeedingAgainStartsTheSequenceOver) {
    std::seed_seq first{7u}, again{7u}, forTheLibrarys{7u};
    Twister64 ours;
    ours.seed(first);
    // 500 draws stop at word 188 of the second block (500 - 312), so a seed call that left the
    // read position alone would show at once.
    for (int k = 0; k < 500; ++k) ours();
    ours.seed(again);
    std::mt19937_64 library(forTheLibrarys);
    for (int k = 0; k < draws; ++k) ASSERT_EQ(ours(), library()) << "draw " << k;
}

// The game's source: 53 bits of the standard twister seeded from the seed's bit pattern.
TEST(Twister64, TheGamesRandomSourceDrawsWhatTheStandardTwisterGives) {
    for (const double seed : {0.0, 1.0, 43200.125, 86399.99}) {
        SCOPED_TRACE(seed);
        const auto bits = std::bit_cast<std::uint64_t>(seed);
        // The low half goes first: 1.0 has the bits 0x3FF0000000000000 and gives the words 0 and
        // 0x3FF00000. Swapped words would give another sequence.
        std::seed_seq sequence{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
        std::mt19937_64 library(sequence);
        RandomGenerator generator(seed);
        for (int k = 0; k < draws; ++k) {
            // The shift keeps the top 53 bits, which a double holds exactly, and the factor 2^-53
            // brings them into 0 up to but not including 1. No rounding takes place, so exact
            // equality is the right test.
            ASSERT_EQ(generator.next(), static_cast<double>(library() >> 11) * 0x1.0p-53) << "draw " << k;
        }
    }
}

}  // namespace
}  // namespace dw::test
