#pragma once
// A recorded hand judged by what is taught: whether it was wrong, and what it cost against
// the hold taught. The record keeps the chart's verdict and the cost against the best; what a
// hold cost against the chart's is found again from the cards, exactly, where it is needed.
#include <cstdint>

#include "coach/appraisal.hpp"
#include "learner/record_format.hpp"

namespace dw {

// Teaching the chart, the chart's verdict (WRONG PLAY!); teaching exact play, any cost
// against the best.
bool judgedWrong(const RecordedHand& hand, Teaching teaching);

// What the hand's hold cost against the hold taught, in millionths of a coin for the five
// coins bet: the recorded cost against the best, or against the chart's hold, worked out from
// the cards (0 where the hold is worth as much as the chart's or more).
std::int64_t costAgainstTaughtMicros(const RecordedHand& hand, Teaching teaching, const HoldCounter& count);

}  // namespace dw
