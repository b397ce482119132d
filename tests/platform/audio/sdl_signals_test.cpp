// SDL would install its own SIGINT and SIGTERM handlers when it starts; the program's own
// handlers (or the defaults before they are installed) must stay in charge.
#include <gtest/gtest.h>
#include <signal.h>

#include "platform/audio/sdl_env.hpp"
#include "platform/audio/sdl_speaker.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/joystick/sdl_game_port.hpp"

namespace dw::test {
namespace {

bool defaultHandler(int sig) {
    struct sigaction action {};
    sigaction(sig, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

TEST(SdlSignals, StartingSoundAndJoystickLeavesTheSignalsAlone) {
    // Even when the environment asks SDL to take them.
    ScopedEnvironment environment{{"SDL_AUDIODRIVER", "dummy"}, {"SDL_NO_SIGNAL_HANDLERS", "0"}};
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    VirtualClock clock;
    SdlSpeaker speaker(clock);
    speaker.playTone(30000, 1);
    ASSERT_TRUE(speaker.audible()) << "the audio subsystem started";
    SdlGamePort port;
    port.stickX();
    EXPECT_TRUE(defaultHandler(SIGINT));
    EXPECT_TRUE(defaultHandler(SIGTERM));
}

}  // namespace
}  // namespace dw::test
