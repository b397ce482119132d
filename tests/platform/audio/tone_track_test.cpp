/*
 * Feeds a ToneTrack with tones and takes its samples out without any audio device. A tone goes in
 * through add as its frequency, first sample and length; pull calls render block by block, and
 * expectRuns compares the stretches of sound and silence that come out. Places and lengths are
 * counted in samples, not seconds, so they are compared exactly, with no tolerance.
 */
#include "platform/audio/tone_track.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/sample_runs.hpp"

namespace dw::test {
namespace {

constexpr int rate = 48000;
constexpr std::int16_t amplitude = 6000;

// Pulls samples the way a device does, in blocks of an awkward size.
std::vector<std::int16_t> pull(ToneTrack& track, std::size_t count, std::size_t block = 37) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t done = 0; done < count; done += block) {
        // The last block is cut to what is left: 2000 samples are 54 blocks of 37 and one of 2.
        // Without the cut, subspan would reach past the end of the vector.
        track.render(std::span(samples).subspan(done, std::min(block, count - done)));
    }
    return samples;
}

struct Heard {
    bool sound;
    std::int64_t start;
    std::int64_t length;
};

void expectRuns(const std::vector<std::int16_t>& samples, const std::vector<Heard>& want) {
    const auto runs = sampleRuns(samples, rate, amplitude);
    // A failed ASSERT leaves only this helper, not the calling test. It has to come before the
    // loop, which indexes both lists by the length of want.
    ASSERT_EQ(runs.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "run " << i);
        EXPECT_EQ(runs[i].sound, want[i].sound);
        EXPECT_EQ(runs[i].start, want[i].start);
        EXPECT_EQ(runs[i].length, want[i].length);
        if (runs[i].sound) {
            EXPECT_TRUE(runs[i].startsHigh) << "each tone starts on its rising edge";
        }
    }
}

TEST(ToneTrack, PlaysTonesAndRestsAtTheirPlaceOnTheTimeline) {
    ToneTrack track(rate, amplitude);
    // The first three follow on without a gap: 100 + 480 = 580 and 580 + 240 = 820. The third ends
    // at 1300, which leaves 100 silent samples before 1400.
    ASSERT_TRUE(track.add({600, 100, 480}));
    ASSERT_TRUE(track.add({30000, 580, 240}));  // a rest: silence that holds its place
    ASSERT_TRUE(track.add({1200, 820, 480}));
    ASSERT_TRUE(track.add({1200, 1400, 100}));  // after a gap
    expectRuns(pull(track, 2000), {{false, 0, 100}, {true, 100, 480}, {false, 580, 240}, {true, 820, 480},
                                   {false, 1300, 100}, {true, 1400, 100}, {false, 1500, 500}});
    EXPECT_TRUE(track.idle());
    EXPECT_EQ(track.position(), 2000);
}

TEST(ToneTrack, ATonePlaysWholeWhenItArrivesLateOrOverlaps) {
    struct Case {
        const char* name;
        std::int64_t renderedBefore;
        std::vector<ToneSegment> tones;
        std::size_t pulled;
        std::vector<Heard> want;  // counted from the first sample after renderedBefore
    };
    // A start that has already passed, or that is still taken, moves back and the length stays
    // whole. In the second case the tone wanted at 200 waits until 500 and ends at 600; as the two
    // touch, they are heard as one run of 600.
    const Case cases[] = {
        {"late: starts at once, not cut", 1000, {{600, 500, 300}}, 500, {{true, 0, 300}, {false, 300, 200}}},
        {"overlapping: waits for the one before", 0, {{600, 0, 500}, {1200, 200, 100}}, 1000,
         {{true, 0, 600}, {false, 600, 400}}},
        {"a rest pushes the next tone back", 0, {{30000, 0, 300}, {600, 100, 100}}, 1000,
         {{false, 0, 300}, {true, 300, 100}, {false, 400, 600}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToneTrack track(rate, amplitude);
        // Moves the track's position on first; with 0 nothing is rendered.
        pull(track, static_cast<std::size_t>(c.renderedBefore));
        for (const auto& tone : c.tones) ASSERT_TRUE(track.add(tone));
        expectRuns(pull(track, c.pulled), c.want);
    }
}

TEST(ToneTrack, AStalledDeviceFillsTheQueueWithoutGrowingIt) {
    ToneTrack track(rate, amplitude);
    for (std::size_t i = 0; i < ToneTrack::capacity; ++i) {
        ASSERT_TRUE(track.add({600, static_cast<std::int64_t>(i) * 10, 10}));
    }
    EXPECT_FALSE(track.add({600, 10000, 10}));
    EXPECT_TRUE(track.add({600, 10000, 0})) << "a tone of no length needs no room";
    // Exactly the length of all the queued tones, which lie end to end at 10 samples each, so the
    // queue is empty afterwards and takes a tone again.
    pull(track, 10 * ToneTrack::capacity);
    EXPECT_TRUE(track.idle());
    EXPECT_TRUE(track.add({600, 10000, 10}));
}

}  // namespace
}  // namespace dw::test
