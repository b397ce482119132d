#pragma once
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// Sets up a new machine: signals, reseeds the random source and lets a number flicker for
// three seconds while the generator runs on, then announces the machine. A hand put aside
// is dropped; counters, play mode, speed and sound stay. The caller then starts a new hand.
void changeMachines(Game& game, Platform& pc);

}  // namespace dw
