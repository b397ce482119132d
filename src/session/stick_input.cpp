#include "session/stick_input.hpp"

#include "presentation/pacing.hpp"

namespace dw {

namespace {
constexpr float holdCheckPause = 0.3f;
constexpr double fireRecheckSeconds = 0.01;
}  // namespace

bool stickPushed(const Game& game, Platform& pc, StickDirection direction) {
    const JoystickSettings& stick = game.stick;
    if (!stick.joystickPresent) return false;
    switch (direction) {
        case StickDirection::Up: return pc.stickY() < stick.stickUpLimit;
        case StickDirection::Down: return pc.stickY() > stick.stickDownLimit;
        case StickDirection::Left: return pc.stickX() < stick.stickLeftLimit;
        case StickDirection::Right: return pc.stickX() > stick.stickRightLimit;
    }
    return false;
}

bool stickHeld(Game& game, Platform& pc, StickDirection direction) {
    if (!stickPushed(game, pc, direction)) return false;
    fixedPause(game, pc, holdCheckPause);
    return stickPushed(game, pc, direction);
}

void waitForFireUp(Platform& pc) {
    while (pc.fireButton()) pc.sleep(fireRecheckSeconds);
}

}  // namespace dw
