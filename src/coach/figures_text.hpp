#pragma once
// The session figures as lines of text: the coach's page shows them, and the game prints
// them once the terminal is given back.
#include <string>
#include <vector>

#include "coach/session_figures.hpp"

namespace dw {

// How many chart lines the figures name.
inline constexpr int linesMissedShown = 3;

// Each line at most `width` characters. A line missed is named by the clause of its latest
// miss, cut to fit.
std::vector<std::string> sessionFiguresLines(const SessionFigures& figures, std::size_t width);

}  // namespace dw
