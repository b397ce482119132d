#pragma once
// A speaker that makes no sound but keeps a real one's timing: tones queue one deep, so a
// call waits until the tone before it has ended, then starts its own and returns while it
// "sounds". Melodies and the pauses built on them last as long as they would with sound.
// Also the fallback wherever there is no audio device.
#include "platform/platform.hpp"

namespace dw {

class SilentSpeaker : public Speaker {
public:
    // Waits on this clock's monotonic time.
    explicit SilentSpeaker(Clock& clock) : clock_(clock) {}
    SilentSpeaker(const SilentSpeaker&) = delete;
    SilentSpeaker& operator=(const SilentSpeaker&) = delete;

    void playTone(int hertz, int ticks) override;

    // When the tone that sounds (or last sounded) ends, on the clock's monotonic time.
    double busyUntil() const { return busyUntil_; }

private:
    Clock& clock_;
    double busyUntil_ = 0;
};

}  // namespace dw
