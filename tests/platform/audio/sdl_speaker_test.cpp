#include "platform/audio/sdl_speaker.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/audio/sample_runs.hpp"
#include "platform/audio/sdl_env.hpp"
#include "platform/audio/square_wave.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/terminal/wall_clock.hpp"

namespace dw::test {
namespace {

constexpr std::int16_t amplitude = SpeakerSettings{}.amplitude;

struct Tone {
    int hertz;
    int ticks;
};

// SDL's disk driver writes what the device plays to a file, at about ten times real speed.
class DiskSpeakerTest : public testing::Test {
protected:
    DiskSpeakerTest() {
        char pattern[] = "/tmp/dealwise-speaker-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd >= 0) close(fd);
        path_ = pattern;
        environment_ =
            std::make_unique<ScopedEnvironment>(std::initializer_list<std::pair<std::string, std::string>>{
                {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", path_}, {"SDL_DISKAUDIODELAY", "1"}});
    }
    ~DiskSpeakerTest() override { unlink(path_.c_str()); }

    // Plays the tones, noting the virtual time at which each call returned, and gives back
    // what the device wrote.
    std::vector<std::int16_t> play(const std::vector<Tone>& tones, SpeakerSettings settings = {}) {
        {
            SdlSpeaker speaker(clock, settings);
            for (const auto& tone : tones) {
                speaker.playTone(tone.hertz, tone.ticks);
                returnedAt.push_back(clock.now());
            }
            EXPECT_TRUE(speaker.audible());
            sampleRate = speaker.sampleRate();
            speaker.drain();
        }
        std::ifstream file(path_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    VirtualClock clock;
    std::vector<double> returnedAt;
    int sampleRate = 0;

private:
    std::string path_;
    std::unique_ptr<ScopedEnvironment> environment_;
};

double seconds(int ticks) { return ticks / speakerTicksPerSecond; }

TEST_F(DiskSpeakerTest, TonesAndRestsSoundAtTheirPitchForTheirLength) {
    const std::vector<Tone> tones = {{200, 4},   {30000, 1}, {600, 2},   {30000, 3}, {1200, 2},
                                     {20000, 2}, {800, 1},   {30000, 1}, {70, 3}};
    const auto samples = play(tones);
    ASSERT_EQ(sampleRate, 48000);
    const auto runs = heardRuns(samples, sampleRate, amplitude);
    // the rests are the silences between the tones, exactly as long as asked
    ASSERT_EQ(runs.size(), tones.size());
    for (std::size_t i = 0; i < tones.size(); ++i) {
        SCOPED_TRACE(testing::Message() << tones[i].hertz << " Hz for " << tones[i].ticks << " ticks");
        const bool audible = tones[i].hertz < 15000;
        EXPECT_EQ(runs[i].sound, audible);
        const double wantLength = seconds(tones[i].ticks) * sampleRate;
        EXPECT_NEAR(static_cast<double>(runs[i].length), wantLength, 2.0);
        if (audible) {
            EXPECT_NEAR(runs[i].hertz, tones[i].hertz, tones[i].hertz * 0.005);
            EXPECT_TRUE(runs[i].onlyFullScale);
        }
    }
}

TEST_F(DiskSpeakerTest, EachCallWaitsForTheToneBeforeAndReturnsAsItsOwnStarts) {
    const std::vector<Tone> tones = {{500, 1}, {30000, 1}, {600, 1}, {30000, 1}, {800, 1}, {30000, 5}};
    play(tones);
    double start = returnedAt.front();
    for (std::size_t i = 1; i < tones.size(); ++i) {
        SCOPED_TRACE(i);
        start += seconds(tones[i - 1].ticks);
        // the clock moves on a little with every reading
        EXPECT_GE(returnedAt[i], start);
        EXPECT_LT(returnedAt[i], start + 0.005);
    }
}

// The steady clock, slowed down as many times as the disk device below is: the two keep step,
// while any lateness of the machine counts for that many times less against the device.
class SlowedSteadyClock : public Clock {
public:
    explicit SlowedSteadyClock(double factor) : factor_(factor) {}
    double secondsSinceMidnight() override { return steadySeconds() / factor_; }
    double monotonicSeconds() override { return steadySeconds() / factor_; }
    void sleep(double seconds) override { sleepSeconds(seconds * factor_); }

private:
    double factor_;
};

TEST(RealTimeSpeaker, ASequenceOnARunningClockPlaysWithoutGaps) {
    // The device pulls its samples a buffer ahead of time, while each call waits until the
    // tone before has ended by the clock; the tones must still join up without a crack. The
    // clock is the test's own: the device takes 85 ms of real time for each buffer of 512
    // samples, eight times slower than it would play them, and the clock runs eight times
    // slower too. A wake-up of the waiting call as late as a sixth of a second, on a machine
    // busy with other work, then still leaves the next tone in time.
    char pattern[] = "/tmp/dealwise-speaker-XXXXXX";
    const int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    constexpr int bufferMilliseconds = 85;
    SpeakerSettings settings;
    const double slowdown = bufferMilliseconds / (1000.0 * settings.bufferSamples / settings.sampleRate);
    ScopedEnvironment environment{{"SDL_AUDIODRIVER", "disk"},
                                  {"SDL_DISKAUDIOFILE", pattern},
                                  {"SDL_DISKAUDIODELAY", std::to_string(bufferMilliseconds)}};
    const std::vector<Tone> tones = {{500, 1}, {30000, 1}, {600, 1}, {30000, 1}, {800, 1}};
    int sampleRate = 0;
    {
        SlowedSteadyClock clock(slowdown);
        SdlSpeaker speaker(clock, settings);
        for (const auto& tone : tones) speaker.playTone(tone.hertz, tone.ticks);
        sampleRate = speaker.sampleRate();
        // Each wait is bounded for a device that plays at its own speed; this one is slower.
        for (int i = 0; i < 4; ++i) speaker.drain();
    }
    std::ifstream file(pattern, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    unlink(pattern);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    ASSERT_EQ(sampleRate, settings.sampleRate);
    const auto runs = heardRuns(samples, sampleRate, amplitude);
    ASSERT_EQ(runs.size(), tones.size());
    for (std::size_t i = 0; i < tones.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(static_cast<double>(runs[i].length), seconds(tones[i].ticks) * sampleRate, 2.0);
    }
}

TEST_F(DiskSpeakerTest, ToneAboveHalfTheDeviceRateIsARest) {
    SpeakerSettings settings;
    settings.sampleRate = 22050;
    const auto samples = play({{600, 1}, {12000, 2}, {600, 1}}, settings);
    ASSERT_EQ(sampleRate, 22050);
    const auto runs = heardRuns(samples, sampleRate, amplitude);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[1].sound);
    EXPECT_NEAR(static_cast<double>(runs[1].length), seconds(2) * sampleRate, 2.0);
}

// Without a device, or once it fails, the game must run exactly as long as with sound.
std::vector<double> returnTimes(SdlSpeaker& speaker, VirtualClock& clock, const std::vector<Tone>& tones) {
    std::vector<double> times;
    for (const auto& tone : tones) {
        speaker.playTone(tone.hertz, tone.ticks);
        times.push_back(clock.now());
    }
    return times;
}

std::vector<double> queueTimes(const std::vector<Tone>& tones, double start) {
    // What the one-deep queue gives on the virtual PC.
    VirtualClock clock;
    clock.advanceTo(start);
    ToneLog log(clock);
    std::vector<double> times;
    for (const auto& tone : tones) {
        log.playTone(tone.hertz, tone.ticks);
        times.push_back(log.tones.back().start);
    }
    return times;
}

const std::vector<Tone> fanfare = {{500, 1}, {30000, 1}, {600, 1}, {30000, 1},
                                   {800, 1}, {30000, 5}, {70, 15}, {600, 1}};

TEST(SdlSpeakerFallback, WithoutADeviceKeepsTheTimingAndSaysNothing) {
    ScopedEnvironment environment{{"SDL_AUDIODRIVER", "no-such-driver"}};
    VirtualClock clock;
    SdlSpeaker speaker(clock);
    testing::internal::CaptureStderr();
    const auto times = returnTimes(speaker, clock, fanfare);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(speaker.audible());
    EXPECT_EQ(speaker.sampleRate(), 0);
    const auto want = queueTimes(fanfare, times.front());
    ASSERT_EQ(times.size(), want.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(times[i], want[i], 0.005);
    }
}

TEST(SdlSpeakerFallback, AMissingSoundCardIsNotReportedOnStderr) {
    // The ALSA library's own complaints included: they would land on the player's terminal.
    ScopedEnvironment environment{{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "no-such-card"}};
    VirtualClock clock;
    SdlSpeaker speaker(clock);
    testing::internal::CaptureStderr();
    speaker.playTone(600, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(speaker.audible());
}

TEST(SdlSpeakerFallback, ADeviceThatFailsMidGameFallsSilentWithTheSameTiming) {
    // The disk driver gives up on its device when a write fails, as a sound card that is
    // unplugged does.
    ScopedEnvironment environment{
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/dev/full"}, {"SDL_DISKAUDIODELAY", "1"}};
    VirtualClock clock;
    SdlSpeaker speaker(clock);
    speaker.playTone(600, 1);
    ASSERT_EQ(speaker.sampleRate(), 48000) << "the device opened";
    // The failure comes from the device's own thread: give it its moment.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (speaker.audible() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(speaker.audible());
    const auto times = returnTimes(speaker, clock, fanfare);
    const auto want = queueTimes(fanfare, times.front());
    for (std::size_t i = 0; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(times[i], want[i], 0.005);
    }
}

}  // namespace
}  // namespace dw::test
