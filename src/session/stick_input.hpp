#pragma once
// The joystick as the play loops read it: a direction counts when the reading is beyond its
// calibrated limit, and most uses ask that it still be there after a short pause.
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

enum class StickDirection { Up, Down, Left, Right };

// A fresh reading beyond the limit of that direction; always false without a joystick.
bool stickPushed(const Game& game, Platform& pc, StickDirection direction);

// Pushed now and still pushed after the fixed pause of 0.3 units.
bool stickHeld(Game& game, Platform& pc, StickDirection direction);

// Waits until fire button 1 is up. Nothing else runs meanwhile, but the wait sleeps between
// readings instead of spinning.
void waitForFireUp(Platform& pc);

}  // namespace dw
