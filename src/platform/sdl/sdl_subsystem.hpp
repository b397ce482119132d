#pragma once
// One SDL subsystem (audio or joystick) held for the lifetime of an object. Each device starts
// its own, so that one failing leaves the other working; a failure is silent and only makes
// the device behind it fall back.
#include <cstdint>

namespace dw {

class SdlSubsystem {
public:
    // flags: SDL_INIT_AUDIO or SDL_INIT_JOYSTICK.
    explicit SdlSubsystem(std::uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool running() const { return running_; }

private:
    std::uint32_t flags_;
    bool running_ = false;
};

}  // namespace dw
