#pragma once
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// The speed menu under the title box: digits 0-9 set the play speed (9 also silences the
// game), Enter or Esc return to the caller, which then draws its own screen again.
void showSpeedMenu(Game& game, Platform& pc);

}  // namespace dw
