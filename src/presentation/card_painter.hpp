#pragma once
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// Card positions 1-5: the left frame column, the hold mark column (row 10) and the joystick
// arrow column (row 11).
constexpr int cardLeftColumn(int position) { return 13 + 12 * (position - 1); }
constexpr int holdMarkColumn(int position) { return cardLeftColumn(position) + 2; }
constexpr int pointerColumn(int position) { return cardLeftColumn(position) + 4; }

inline constexpr int holdMarkRow = 10;
inline constexpr int pointerRow = 11;

// Paints a card face up at a position: blanks its area, pauses, draws the corner marks and
// the frame, clicks and pauses again. Leaves black on light grey.
void paintCard(Game& game, Platform& pc, int position, Card card);

}  // namespace dw
