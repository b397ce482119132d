#pragma once
// What the player sees once a hand is scored: its label under the cards and, for a royal
// flush, the jackpot show.
#include <string_view>

#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// A result row's 13-character label at row 13, column 35, in blue, then a line end.
void showResultLabel(Platform& pc, std::string_view label);

// The royal flush show: forty "JACKPOT " tiles with the tune, then the blinking message until
// Enter, "YOU HAVE WON 4000 COINS !" with what the machine's royal flush returns. Skipped
// when the computer plays at speed 9. Ends in black on light grey.
void showJackpot(Game& game, Platform& pc);

}  // namespace dw
