#pragma once
// What the player sees once a hand is scored: its label under the cards and, for a royal
// flush, the jackpot show.
#include "cards/hand_category.hpp"
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// The category's 13-character label at row 13, column 35, in blue, then a line end.
void showResultLabel(Platform& pc, HandCategory category);

// The royal flush show: forty "JACKPOT " tiles with the tune, then the blinking message until
// Enter. Skipped when the computer plays at speed 9. Ends in black on light grey.
void showJackpot(Game& game, Platform& pc);

}  // namespace dw
