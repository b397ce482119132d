#pragma once
// The chart as the instructions teach it: 26 numbered lines in plain words, each standing
// for one or more rows of the strategy chart. The coach names the line that decided, so that
// the screen and the instructions teach the same list.
#include <cstddef>
#include <string>
#include <string_view>

namespace dw {

inline constexpr int chartLineCount = 26;

// The line (1..26) that teaches a chart row (1..73).
int chartLineOfRow(int row);

// The line's words as the instructions print them, joined into one line; "" for a number
// outside 1..26.
std::string_view chartLineText(int line);

// Longest a row's clause is: it fits a row of the screen beside nothing else.
inline constexpr std::size_t longestClause = 79;

// The words of its line that decide a chart row (1..73): the whole line where it says one
// thing, or the part of a line of several holdings that is this row's ("Three of a kind:
// keep the three."), so that what is shown of a line never speaks of another holding.
std::string chartRowClause(int row);

}  // namespace dw
