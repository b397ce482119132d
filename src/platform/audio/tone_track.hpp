#pragma once
// The tones handed to the sound device, laid on one timeline counted in samples. The device
// pulls samples from it whenever it needs more; what lies between two tones is silence.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dw {

struct ToneSegment {
    int hertz = 0;            // an inaudible frequency is a rest
    std::int64_t start = 0;   // first sample on the timeline
    std::int64_t length = 0;  // in samples
};

class ToneTrack {
public:
    ToneTrack(int sampleRate, std::int16_t amplitude) : sampleRate_(sampleRate), amplitude_(amplitude) {}

    // Queues a tone. It begins at its start sample, or when the tone before it ends, or at the
    // next sample to be rendered, whichever is latest: a tone that comes late is played whole
    // rather than cut. False when the queue is full (a device that stopped pulling samples).
    bool add(ToneSegment segment);

    // The next samples of the timeline.
    void render(std::span<std::int16_t> out);

    std::int64_t position() const { return position_; }  // the next sample to be rendered
    bool idle() const { return count_ == 0; }            // nothing queued or sounding
    std::int64_t end() const { return lastEnd_; }        // where the last tone queued ends
    int sampleRate() const { return sampleRate_; }

    static constexpr std::size_t capacity = 64;

private:
    int sampleRate_;
    std::int16_t amplitude_;
    std::array<ToneSegment, capacity> ring_{};
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    std::int64_t position_ = 0;
    std::int64_t lastEnd_ = 0;
};

}  // namespace dw
