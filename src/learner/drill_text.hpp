#pragma once
// What the drill says beside a hand: the chart line it was dealt from, and how the learner
// has done on that line so far. The line's number only until the hand is judged: its words
// would give the hold away before the player has chosen.
#include <cstddef>
#include <string>

#include "learner/line_tally.hpp"

namespace dw {

// The row's width: the screen's row less its first column.
inline constexpr std::size_t drillRowWidth = 79;

// "DRILL  chart line 9: right 4 of 7 times so far"; line 0 for a hand dealt at random.
std::string drillRowText(int line, const LineTally& tally);

// Once the hand is judged, the words too: "DRILL  line 9, right 4 of 7: A low pair: twos to
// tens." for the deal's chart row; the words alone where the whole does not fit a row.
std::string judgedDrillRowText(int line, const LineTally& tally, int chartRow);

}  // namespace dw
