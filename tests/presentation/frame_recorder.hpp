#pragma once
// A headless PC whose display keeps every frame the game shows, with the virtual time it was
// shown at: for tests that look at what was on the screen before it was drawn over (a flash,
// a card area blanked before its face is painted).
#include <functional>
#include <vector>

#include "platform/headless/headless_pc.hpp"

namespace dw::test {

struct Frame {
    double time = 0;
    TextScreen screen;
};

class FrameRecorder : public Display {
public:
    explicit FrameRecorder(VirtualClock& clock) : clock_(clock) {}
    void present(const TextScreen& screen) override {
        frames.push_back(Frame{clock_.now(), screen});
        if (onFrame) onFrame(frames.back());
    }
    std::vector<Frame> frames;
    std::function<void(const Frame&)> onFrame;  // may type keys, to press one at that moment

private:
    VirtualClock& clock_;
};

// The headless devices behind a platform that shows on a FrameRecorder.
struct RecordedPc {
    HeadlessPc pc;
    FrameRecorder recorder{pc.clock};
    Platform platform{Devices{recorder, pc.keys, pc.clock, pc.random, pc.speaker, pc.stick, pc.files}};
    RecordedPc() { pc.keys.watchScreen(&platform.screen()); }
    TextScreen& screen() { return platform.screen(); }
};

}  // namespace dw::test
