#include "platform/joystick/sdl_game_port.hpp"

#include <SDL.h>

#include "platform/sdl/sdl_subsystem.hpp"

namespace dw {

int gamePortCount(int axisValue) { return 1 + (axisValue + 32768) * 254 / 65535; }

SdlGamePort::SdlGamePort() = default;

SdlGamePort::~SdlGamePort() {
    closeStick();
    joystick_.reset();
}

void SdlGamePort::openStick(int deviceIndex) {
    stick_ = SDL_JoystickOpen(deviceIndex);
    if (stick_ == nullptr) {
        SDL_ClearError();
        return;
    }
    instance_ = SDL_JoystickInstanceID(stick_);
    seen_ = true;
}

void SdlGamePort::closeStick() {
    if (stick_ != nullptr) SDL_JoystickClose(stick_);
    stick_ = nullptr;
    instance_ = -1;
    pressLatched_ = false;
}

void SdlGamePort::update() {
    if (!initTried_) {
        // Started with the first reading, not at program start, so that a machine without
        // joystick support costs nothing until the game looks for one.
        initTried_ = true;
        joystick_ = std::make_unique<SdlSubsystem>(SDL_INIT_JOYSTICK);
        if (joystick_->running()) {
            // Positions are read from the state at each call; only presses and plugging
            // need events.
            SDL_EventState(SDL_JOYAXISMOTION, SDL_IGNORE);
            SDL_EventState(SDL_JOYBALLMOTION, SDL_IGNORE);
            SDL_EventState(SDL_JOYHATMOTION, SDL_IGNORE);
        }
    }
    if (!joystick_->running()) return;

    SDL_JoystickUpdate();
    SDL_Event events[16];
    int count = 0;
    while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_JOYDEVICEREMOVED)) > 0) {
        for (int i = 0; i < count; ++i) {
            const SDL_Event& event = events[i];
            if (event.type == SDL_JOYBUTTONDOWN && event.jbutton.which == instance_ && event.jbutton.button == 0) {
                // A press that is over before the next reading must still count once.
                pressLatched_ = true;
            } else if (event.type == SDL_JOYDEVICEREMOVED && event.jdevice.which == instance_) {
                closeStick();
            } else if (event.type == SDL_JOYDEVICEADDED && stick_ == nullptr) {
                openStick(event.jdevice.which);
            }
        }
    }
    // Nothing else here reads events; they must not pile up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    if (stick_ != nullptr && !SDL_JoystickGetAttached(stick_)) closeStick();
    if (stick_ == nullptr && SDL_NumJoysticks() > 0) openStick(0);
}

int SdlGamePort::axisCount(int axis) {
    update();
    if (stick_ == nullptr) return seen_ ? centredStickCount : noStickCount;
    if (SDL_JoystickNumAxes(stick_) <= axis) return centredStickCount;
    return gamePortCount(SDL_JoystickGetAxis(stick_, axis));
}

int SdlGamePort::stickX() { return axisCount(0); }
int SdlGamePort::stickY() { return axisCount(1); }

bool SdlGamePort::fireButton() {
    update();
    const bool down = stick_ != nullptr && SDL_JoystickNumButtons(stick_) > 0 && SDL_JoystickGetButton(stick_, 0) != 0;
    const bool pressed = down || pressLatched_;
    pressLatched_ = false;
    return pressed;
}

}  // namespace dw
