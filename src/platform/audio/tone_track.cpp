#include "platform/audio/tone_track.hpp"

#include <algorithm>

#include "platform/audio/square_wave.hpp"

namespace dw {

bool ToneTrack::add(ToneSegment segment) {
    if (segment.length <= 0) return true;
    if (count_ == capacity) return false;
    segment.start = std::max({segment.start, lastEnd_, position_});
    lastEnd_ = segment.start + segment.length;
    ring_[(head_ + count_) % capacity] = segment;
    ++count_;
    return true;
}

void ToneTrack::render(std::span<std::int16_t> out) {
    // Runs on the device's own thread: no allocation, no locks of its own.
    while (!out.empty()) {
        if (count_ == 0) {
            std::fill(out.begin(), out.end(), std::int16_t{0});
            position_ += static_cast<std::int64_t>(out.size());
            return;
        }
        const ToneSegment& tone = ring_[head_];
        std::int64_t count = 0;
        if (position_ < tone.start) {
            count = std::min<std::int64_t>(static_cast<std::int64_t>(out.size()), tone.start - position_);
            std::fill_n(out.begin(), count, std::int16_t{0});
        } else {
            const std::int64_t offset = position_ - tone.start;
            count = std::min<std::int64_t>(static_cast<std::int64_t>(out.size()), tone.length - offset);
            renderSquareWave(out.first(static_cast<std::size_t>(count)), tone.hertz, sampleRate_, offset, amplitude_);
            if (offset + count == tone.length) {
                head_ = (head_ + 1) % capacity;
                --count_;
            }
        }
        position_ += count;
        out = out.subspan(static_cast<std::size_t>(count));
    }
}

}  // namespace dw
