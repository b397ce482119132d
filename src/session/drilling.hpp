#pragma once
// The drill in the hand cycle: the deal from the learner's weak lines, and its row beside the
// hand. Every call does nothing unless the drill is on.
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// A fresh deal in you-play mode: two in three from the drill's lines (every one from the lines
// the player named), all ten slots. False
// when the deal is left to the ordinary one (a hand at random, the drill's tables still
// building, computer play, a hand put aside about to come back).
bool dealDrilledHand(Game& game, Platform& pc);

// Row 3 of the table: the line the hand on it was dealt from and how the learner has done
// on it, or that it was dealt at random; once the hand is judged, the words of the line that
// decided it too. Nothing for a replayed hand or the player's own cards.
void showTheDrill(Game& game, Platform& pc, bool judged = false);

}  // namespace dw
