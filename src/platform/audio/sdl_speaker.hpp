#pragma once
// The PC speaker on the desktop's sound device, through SDL audio. Timing comes from a
// monotonic clock, never from the device: without a device, or after it failed, every tone
// takes exactly as long in silence, and nothing is printed.
#include <cstdint>
#include <memory>

#include "platform/platform.hpp"

namespace dw {

class SdlSubsystem;
class ToneTrack;

struct SpeakerSettings {
    int sampleRate = 48000;         // asked for; the device may choose another
    int bufferSamples = 512;        // per device callback: small, so tones start promptly
    std::int16_t amplitude = 6000;  // a square wave is loud; this keeps it below a shout
};

class SdlSpeaker : public Speaker {
public:
    // Times its tones by this clock (the one the game waits on).
    explicit SdlSpeaker(Clock& clock, SpeakerSettings settings = {});
    ~SdlSpeaker() override;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    void playTone(int hertz, int ticks) override;

    // True while tones reach a sound device (the device opens with the first tone).
    bool audible();
    // The sample rate of the open device; 0 when silent.
    int sampleRate() const;
    // Waits, in real time, until the device has played everything handed to it, so that the
    // last tone is not cut off when the program ends. Returns at once when silent.
    void drain();

private:
    void openDevice();
    void closeDevice();
    void queueTone(int hertz, double start, double end, bool followsDirectly);
    std::int64_t sampleAt(double time) const;

    Clock& clock_;
    SpeakerSettings settings_;
    std::unique_ptr<SdlSubsystem> audio_;
    std::unique_ptr<ToneTrack> track_;
    bool openTried_ = false;
    std::uint32_t device_ = 0;
    int leadSamples_ = 0;
    double busyUntil_ = 0;   // when the tone last started ends, by the clock
    bool anchored_ = false;  // the clock-to-samples mapping below holds
    double anchorTime_ = 0;
    std::int64_t anchorSample_ = 0;
};

}  // namespace dw
