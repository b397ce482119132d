#pragma once
// The chart as the instructions teach it: 26 numbered lines in plain words, each standing
// for one or more rows of the strategy chart. The coach names the line that decided, so that
// the screen and the instructions teach the same list.
#include <string_view>

namespace dw {

inline constexpr int chartLineCount = 26;

// The line (1..26) that teaches a chart row (1..73).
int chartLineOfRow(int row);

// The line's words as the instructions print them, joined into one line; "" for a number
// outside 1..26.
std::string_view chartLineText(int line);

}  // namespace dw
