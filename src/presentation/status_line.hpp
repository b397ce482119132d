#pragma once
// The running totals under the cards, and the message at the hundredth hand.
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// Where the three totals of a row begin.
struct TotalsColumns {
    int hands;
    int coins;
    int mistakes;
};

// "HANDS PLAYED = ", "COINS WON = " and "MISTAKES = " with their counts along a row, in the
// colour in effect. The status line and the game history set them out differently.
void printTotals(TextScreen& screen, const SessionStats& stats, int row, TotalsColumns columns);

// "HANDS PLAYED = ", "COINS WON = " and "MISTAKES = " with their counts on row 23, in blue
// on light grey, drawn over what is there. Leaves blue on light grey.
void drawStatusLine(Game& game, Platform& pc);

// Only while exactly 100 hands have been scored: "100 HANDS PLAYED" at row 11 in the colour
// in effect, the beeps, a two-second wait that a key ends early, then the message erased.
void showHundredHands(Game& game, Platform& pc);

}  // namespace dw
