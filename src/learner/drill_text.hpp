#pragma once
// What the drill says beside a hand: the chart line it was dealt from, and how the learner
// has done on that line so far. The line's number only: its words would give the hold away
// before the player has chosen (the coach's panel names them once the hand is judged).
#include <string>

#include "learner/line_tally.hpp"

namespace dw {

// "DRILL  chart line 9: right 4 of 7 times so far"; line 0 for a hand dealt at random.
std::string drillRowText(int line, const LineTally& tally);

}  // namespace dw
