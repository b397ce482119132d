#include "platform/audio/sdl_speaker.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>
#include <thread>

#include "platform/sdl/sdl_subsystem.hpp"
#include "platform/audio/square_wave.hpp"
#include "platform/audio/tone_track.hpp"

namespace dw {

namespace {

// The ALSA library reports a machine without a sound card on stderr by itself, ten lines of
// it; the speaker then falls silent, which is all the player needs to know.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    // Loaded (and left loaded) only to set its handler before SDL tries the library.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaMessage);
    }
}

// The device's thread asks for samples here, with the device lock held.
void fillFromTrack(void* track, Uint8* stream, int bytes) {
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    static_cast<ToneTrack*>(track)->render(std::span(samples, static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

}  // namespace

SdlSpeaker::SdlSpeaker(Clock& clock, SpeakerSettings settings) : clock_(clock), settings_(settings) {}

SdlSpeaker::~SdlSpeaker() { closeDevice(); }

void SdlSpeaker::openDevice() {
    // Opened with the first tone rather than at start-up: by then the terminal session has
    // taken over stderr, where sound libraries like to complain.
    openTried_ = true;
    quietenAlsa();
    audio_ = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    if (!audio_->running()) return;
    // Nobody reads device hot-plug events; they must not pile up in the event queue.
    SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);

    SDL_AudioSpec want{};
    want.freq = settings_.sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(settings_.bufferSamples);
    want.callback = fillFromTrack;
    // The track must exist before the device can call for samples; it learns the real rate
    // before the device is unpaused.
    track_ = std::make_unique<ToneTrack>(settings_.sampleRate, settings_.amplitude);
    want.userdata = track_.get();
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        track_.reset();
        SDL_ClearError();
        return;
    }
    *track_ = ToneTrack(have.freq, settings_.amplitude);
    // A tone reaches the device this far ahead of its time by the clock, so that the one
    // after it arrives before the device needs it and a sequence plays without gaps.
    leadSamples_ = 2 * have.samples + have.freq / 100;
    SDL_PauseAudioDevice(device_, 0);
}

void SdlSpeaker::closeDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    track_.reset();
    audio_.reset();
}

bool SdlSpeaker::audible() {
    if (!openTried_) openDevice();
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) closeDevice();
    return device_ != 0;
}

int SdlSpeaker::sampleRate() const { return device_ != 0 ? track_->sampleRate() : 0; }

void SdlSpeaker::playTone(int hertz, int ticks) {
    const bool toDevice = audible();
    // One deep: wait for the tone before this one, then start this one and return.
    const double now = clock_.monotonicSeconds();
    const bool followsDirectly = now <= busyUntil_;
    // One sleep, not a loop: the clock cuts a sleep short when the program is asked to end.
    if (followsDirectly) clock_.sleep(busyUntil_ - now);
    // A tone that waited starts exactly when the one before ended, however late the sleep
    // woke up: the sequence keeps its length.
    const double start = followsDirectly ? busyUntil_ : now;
    busyUntil_ = start + std::max(ticks, 0) / speakerTicksPerSecond;
    if (toDevice) queueTone(hertz, start, busyUntil_, followsDirectly);
}

std::int64_t SdlSpeaker::sampleAt(double time) const {
    return anchorSample_ + std::llround((time - anchorTime_) * track_->sampleRate());
}

void SdlSpeaker::queueTone(int hertz, double start, double end, bool followsDirectly) {
    SDL_LockAudioDevice(device_);
    // After a pause the device may have drifted against the clock: tie the two together again.
    if (!anchored_ || (!followsDirectly && track_->idle())) {
        anchorTime_ = start;
        anchorSample_ = track_->position() + leadSamples_;
        anchored_ = true;
    }
    const std::int64_t first = sampleAt(start);
    // A full queue means the device stopped asking for samples: the tone is dropped, its time
    // is kept all the same.
    track_->add(ToneSegment{isAudible(hertz, track_->sampleRate()) ? hertz : 0, first, sampleAt(end) - first});
    SDL_UnlockAudioDevice(device_);
}

void SdlSpeaker::drain() {
    if (device_ == 0) return;
    using namespace std::chrono;
    SDL_LockAudioDevice(device_);
    const double queuedSeconds =
        static_cast<double>(std::max<std::int64_t>(0, track_->end() - track_->position())) / track_->sampleRate();
    SDL_UnlockAudioDevice(device_);
    // Bounded: a device that stops asking for samples must not hold the program.
    const auto deadline =
        steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(queuedSeconds + 0.5));
    while (steady_clock::now() < deadline) {
        if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) return;
        SDL_LockAudioDevice(device_);
        const bool idle = track_->idle();
        SDL_UnlockAudioDevice(device_);
        if (idle) return;
        std::this_thread::sleep_for(milliseconds(2));
    }
}

}  // namespace dw
