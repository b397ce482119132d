#pragma once
// The saved copies of a hand: the one before this deal, and a hand in progress put aside
// while the player does something else.
#include "state/game.hpp"

namespace dw {

void recordPreviousHand(Game& game);
// Saves the hand in progress; it comes back at the next deal, unless the player's own cards
// are about to be chosen (then the pending flag is left as it was).
void putHandAside(Game& game);
void restorePutAsideHand(Game& game);
void recallPreviousHand(Game& game);

}  // namespace dw
