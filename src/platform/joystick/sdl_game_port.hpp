#pragma once
// Joystick A of the game port: the first joystick SDL finds, read afresh at every call.
// Plugging and unplugging are followed while the game runs.
#include <SDL_joystick.h>

#include <cstdint>
#include <memory>

#include "platform/platform.hpp"

namespace dw {

class SdlSubsystem;

// What the game reads with no joystick at all.
inline constexpr int noStickCount = 0;
// A stick at rest, and a stick that was pulled out: the game then sees nothing pushed.
inline constexpr int centredStickCount = 128;

// An SDL axis value (-32768 to 32767) as a game-port count: 1 (left, up) to 255 (right,
// down), 128 at the centre. Never 0, which means no joystick.
int gamePortCount(int axisValue);

class SdlGamePort : public GamePort {
public:
    SdlGamePort();
    ~SdlGamePort() override;
    SdlGamePort(const SdlGamePort&) = delete;
    SdlGamePort& operator=(const SdlGamePort&) = delete;

    // 0 until a joystick has been seen; centred while it is unplugged afterwards.
    int stickX() override;
    int stickY() override;
    bool fireButton() override;

private:
    void update();
    void openStick(int deviceIndex);
    void closeStick();
    int axisCount(int axis);

    std::unique_ptr<SdlSubsystem> joystick_;
    bool initTried_ = false;
    SDL_Joystick* stick_ = nullptr;
    std::int32_t instance_ = -1;
    bool seen_ = false;          // a joystick was connected at some time in this run
    bool pressLatched_ = false;  // fire button 1 went down since the last fireButton()
};

}  // namespace dw
