#pragma once
// The help screens that are entries of their own: each runs to completion and names the
// next entry, like the screens of the session.
#include "platform/platform.hpp"
#include "state/entry.hpp"
#include "state/game.hpp"

namespace dw {

// "3. Review instructions": the instructions on screen or to the printer (instructions_viewer.cpp).
Entry showInstructions(Game& game, Platform& pc);
// How to play with the joystick, and its centre reading (joystick_instructions.cpp).
Entry showJoystickInstructions(Game& game, Platform& pc);

}  // namespace dw
