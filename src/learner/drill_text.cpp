#include "learner/drill_text.hpp"

#include "coach/chart_lines.hpp"

namespace dw {

std::string drillRowText(int line, const LineTally& tally) {
    if (line == 0) return "DRILL  this hand is dealt at random";
    const std::string head = "DRILL  chart line " + std::to_string(line) + ": ";
    if (tally.hands == 0) return head + "your first hand of it";
    return head + "right " + std::to_string(tally.right) + " of " + std::to_string(tally.hands) +
           (tally.hands == 1 ? " time" : " times") + " so far";
}

std::string judgedDrillRowText(int line, const LineTally& tally, int chartRow) {
    if (line == 0) return drillRowText(line, tally);
    const std::string clause = chartRowClause(chartRow);
    const std::string head = "DRILL  line " + std::to_string(line) + ", right " + std::to_string(tally.right) +
                             " of " + std::to_string(tally.hands) + ": ";
    if (head.size() + clause.size() <= drillRowWidth) return head + clause;
    const std::string shortHead = "DRILL  line " + std::to_string(line) + ": ";
    if (shortHead.size() + clause.size() <= drillRowWidth) return shortHead + clause;
    return clause;
}

}  // namespace dw
