#pragma once
// Where the chart is hard for anyone, by the exact values of every deal: the lines whose
// deals are close calls (the best hold and the next best less than the minor-error limit
// apart), the lines where the chart's own hold gives up most against the best, and the
// rarest line, whose tie-break a learner meets least often. The drill deals these while the
// learner's own record names no weak line.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "coach/appraisal.hpp"
#include "learner/line_deals.hpp"

namespace dw {

struct LineDifficulty {
    std::int64_t deals = 0;         // of the 2,598,960
    std::int64_t closeCalls = 0;    // deals whose two dearest worths differ by a minor error at most
    std::int64_t chartGivesUp = 0;  // summed over the deals: best worth - chart's, per coin over drawDenominator
    bool operator==(const LineDifficulty&) const = default;
};

using LineDifficulties = std::array<LineDifficulty, chartLineCount + 1>;  // by line, 1..26

// One valuation of each class: about a quarter of a second with the value tables built.
LineDifficulties lineDifficulties(const LineDeals& deals, const HoldCounter& count);

// The two lines with the largest share of close calls, the line where the chart gives up
// most per deal (only where exact play is taught: teaching the chart, following it there is
// right), and the rarest line, without repeats, in that order.
std::vector<int> generalDrillLines(const LineDifficulties& difficulties, Teaching teaching);

}  // namespace dw
