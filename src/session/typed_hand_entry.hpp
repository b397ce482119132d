#pragma once
// T on the table with the coach on: a line on which the player types five cards ("As Kd 5s 5h
// 2c") and plays them as the player's own cards, as the options menu's "deal your own cards"
// does, the hand on the table put aside to come back after them. Esc gives the table back.
#include <optional>

#include "platform/platform.hpp"
#include "state/entry.hpp"
#include "state/game.hpp"

namespace dw {

// The entry to go to with the typed cards in slots 1-5, or nothing when the player went back
// to the table (which is then as it was).
std::optional<Entry> typeAHand(Game& game, Platform& pc);

}  // namespace dw
