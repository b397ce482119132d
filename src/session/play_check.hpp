#pragma once
// Judging the player's holds against the correct play of the hand on the table.
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// "  X  " over every card's mark, then "HOLD" over those the mask holds, in the colour in
// effect: the marks of the P key and of the computer's play.
void printHoldMarks(Platform& pc, const HoldMask& mask);

// The P key: marks every card "  X  " and the correct holds "HOLD", and takes the correct
// play over as the player's selection. Counts nothing.
void showCorrectPlay(Game& game, Platform& pc);

// Playing the hand: clears the prompts, compares playerHolds with the correct play, shows
// the verdict, counts a mistake on a hand that counts in the session, and leaves the
// player's holds in advice.correctPlay, which is the mask the draw uses (advice.chartPlay
// keeps the chart's). The caller goes on to the draw.
void checkPlay(Game& game, Platform& pc);

}  // namespace dw
