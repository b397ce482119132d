#include "learner/drill_text.hpp"

namespace dw {

std::string drillRowText(int line, const LineTally& tally) {
    if (line == 0) return "DRILL  this hand is dealt at random";
    const std::string head = "DRILL  chart line " + std::to_string(line) + ": ";
    if (tally.hands == 0) return head + "your first hand of it";
    return head + "right " + std::to_string(tally.right) + " of " + std::to_string(tally.hands) +
           (tally.hands == 1 ? " time" : " times") + " so far";
}

}  // namespace dw
