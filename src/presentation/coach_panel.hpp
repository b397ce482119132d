#pragma once
// The coach's panel on the table: rows 21 and 22 above the status line and 24 and 25 below
// it. No screen of the hand cycle writes there, so the panel never covers a card, a mark, a
// prompt, the result or the totals, whatever state the hand is in.
#include <array>

#include "coach/panel.hpp"
#include "platform/text_screen.hpp"

namespace dw {

// Where the panel's holds go, top down, and its line of the chart.
inline constexpr std::array<int, 3> coachHoldRows{21, 22, 24};
inline constexpr int coachChartLineRow = 25;
inline constexpr std::array<int, 4> coachPanelRows{21, 22, 24, 25};

// Replaces whatever panel was there. The cursor and the colour in effect are left as they
// were: the screens around it carry on writing as if nothing had been drawn.
void drawCoachPanel(TextScreen& screen, const CoachPanel& panel);

}  // namespace dw
