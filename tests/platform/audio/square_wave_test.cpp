/*
 * Checks the two functions that turn a frequency into samples: isAudible, which chooses between
 * tone and silence, and renderSquareWave, which fills a block of samples. The rendered blocks are
 * mostly read back through sampleRuns, so pitch, level and first edge are measured from the wave
 * itself. No object is kept between calls: a caller that renders a tone in pieces has to say where
 * each piece begins.
 */
#include "platform/audio/square_wave.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/sample_runs.hpp"

namespace dw::test {
namespace {

constexpr std::int16_t amplitude = 6000;

TEST(SquareWave, OnlyToneBelowFifteenKilohertzAndHalfTheRateIsSynthesised) {
    struct Case {
        int hertz;
        int sampleRate;
        bool audible;
    };
    // Both limits are exclusive: 15000 Hz is silent, and so is 11025 Hz at a rate of 22050. Half
    // of the odd rate 11025 is 5512.5, so 5512 must sound and 5513 must not; halving in whole
    // numbers would wrongly silence 5512.
    const Case cases[] = {
        // the game's tones
        {70, 48000, true}, {600, 48000, true}, {1300, 44100, true},
        // the rests and the silent jackpot ticks
        {30000, 48000, false}, {20000, 48000, false}, {20000, 96000, false},
        // the fifteen kilohertz edge
        {14999, 48000, true}, {15000, 48000, false},
        // half the device's rate: it would fold back into an audible pitch
        {5513, 11025, false}, {5512, 11025, true}, {11025, 22050, false}, {11024, 22050, true}, {12000, 22050, false},
        // nonsense stays quiet
        {0, 48000, false}, {-600, 48000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hertz << " Hz at " << c.sampleRate);
        EXPECT_EQ(isAudible(c.hertz, c.sampleRate), c.audible);
    }
}

TEST(SquareWave, RendersThePitchAskedForAtFullScale) {
    struct Case {
        int hertz;
        int sampleRate;
    };
    const Case cases[] = {
        {70, 48000}, {200, 48000}, {600, 44100}, {1200, 48000}, {1300, 22050}, {14999, 48000}, {997, 8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hertz << " Hz at " << c.sampleRate);
        std::vector<std::int16_t> samples(static_cast<std::size_t>(c.sampleRate));  // one second
        renderSquareWave(samples, c.hertz, c.sampleRate, 0, amplitude);
        const auto runs = sampleRuns(samples, c.sampleRate, amplitude);
        // sampleRuns starts a new run at every change between zero and non-zero, so a single run
        // proves that no sample is zero.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_TRUE(runs[0].sound);
        EXPECT_TRUE(runs[0].onlyFullScale);
        EXPECT_TRUE(runs[0].startsHigh);
        EXPECT_NEAR(runs[0].hertz, c.hertz, c.hertz * 0.001);
        // as much time up as down
        long high = 0;
        for (auto s : samples) high += s > 0;
        EXPECT_NEAR(static_cast<double>(high) / c.sampleRate, 0.5, 0.01);
    }
}

TEST(SquareWave, ContinuesWhereTheLastBlockEnded) {
    // The device asks for a tone in blocks of any size; joined, they are one unbroken wave.
    std::vector<std::int16_t> whole(5000);
    renderSquareWave(whole, 440, 48000, 0, amplitude);
    std::vector<std::int16_t> pieces(5000);
    std::size_t done = 0;
    for (std::size_t block : {1u, 37u, 512u, 999u}) {
        while (done + block <= pieces.size()) {
            const auto first = static_cast<std::int64_t>(done);
            // The fourth argument is the block's first sample counted from the start of the tone.
            // It carries the phase; passing 0 for each block would restart the wave at every join.
            renderSquareWave(std::span(pieces).subspan(done, block), 440, 48000, first, amplitude);
            done += block;
        }
    }
    renderSquareWave(std::span(pieces).subspan(done), 440, 48000, static_cast<std::int64_t>(done), amplitude);
    EXPECT_EQ(pieces, whole);
}

TEST(SquareWave, SilentFrequenciesRenderZeros) {
    for (int hertz : {30000, 20000, 15000, 0}) {
        SCOPED_TRACE(hertz);
        // Filled with ones, so a renderer that merely left the block untouched would fail.
        std::vector<std::int16_t> samples(1000, 1);
        renderSquareWave(samples, hertz, 48000, 123, amplitude);
        EXPECT_EQ(samples, std::vector<std::int16_t>(1000, 0));
    }
}

}  // namespace
}  // namespace dw::test
