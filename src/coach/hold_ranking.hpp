#pragma once
// All 32 holds of a deal ranked by worth, best first, in the order dealwise-analyze --ev lists
// them (of equal worth, in ascending HeldSet order), with the player's, the chart's and the
// best marked: what the coach shows on a screen of its own.
#include <string>
#include <vector>

#include "coach/appraisal.hpp"

namespace dw {

struct RankedHold {
    HeldSet held = heldNone;
    std::string worth;   // coins back for the five coins bet, "4.2553"
    bool yours = false;  // the player's selection as it stands
    bool chart = false;  // the chart's hold
    bool best = false;   // the best, as --ev marks it: the first of the highest worth
    bool operator==(const RankedHold&) const = default;
};

std::vector<RankedHold> rankedHolds(const DealAppraisal& deal, HeldSet yours);

}  // namespace dw
