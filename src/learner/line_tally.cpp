#include "learner/line_tally.hpp"

#include <numeric>

namespace dw {

std::int64_t LineTally::recentLostSum() const {
    return std::accumulate(recentLost.begin(), recentLost.end(), std::int64_t{0});
}

void LearnerTally::add(const RecordedHand& hand) {
    if (!isFirstPlay(hand.kind)) return;
    LineTally& line = lines[static_cast<std::size_t>(hand.chartLine())];
    ++line.hands;
    if (!hand.chartMistake) ++line.right;
    line.recentLost[static_cast<std::size_t>(line.recentNext)] = hand.chartMistake ? hand.costMicros : 0;
    line.recentNext = (line.recentNext + 1) % recentHandsWeighed;
}

}  // namespace dw
