#include "platform/sdl/sdl_subsystem.hpp"

#include <SDL.h>

namespace dw {

namespace {

void setHints() {
    // Ctrl-C and the other signals belong to the program: its handlers only set a flag and the
    // terminal is restored by normal code. SDL would otherwise turn SIGINT into a quit event
    // that nobody reads. Forced, so that no environment variable can take them back.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    // There is no window to have the focus: joystick events must arrive regardless.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // What the sound server's mixer shows for our stream.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "DEALWISE");
}

}  // namespace

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
    setHints();
    running_ = SDL_InitSubSystem(flags_) == 0;
    SDL_ClearError();
}

SdlSubsystem::~SdlSubsystem() {
    if (running_) SDL_QuitSubSystem(flags_);
}

}  // namespace dw
