#include "learner/line_tally.hpp"

#include <algorithm>
#include <numeric>

#include "learner/judged_hands.hpp"

#include "learner/judged_hands.hpp"

namespace dw {

std::int64_t LineTally::recentLostSum() const {
    return std::accumulate(recentLost.begin(), recentLost.end(), std::int64_t{0});
}

void LearnerTally::add(const RecordedHand& hand) {
    if (!isFirstPlay(hand.kind)) return;
    LineTally& line = lines[static_cast<std::size_t>(hand.chartLine())];
    ++line.hands;
    const bool wrong = judgedWrong(hand, teaching);
    if (!wrong) ++line.right;
    line.recentLost[static_cast<std::size_t>(line.recentNext)] = wrong ? hand.costMicros : 0;
    line.recentNext = (line.recentNext + 1) % recentHandsWeighed;
}

void RecordTally::add(const RecordedHand& hand) {
    const bool wrong = judgedWrong(hand, teaching_);
    const Recent recent{{hand.time, arrivals_++}, wrong ? hand.costMicros : 0};
    if (!isFirstPlay(hand.kind)) return;
    Line& line = lines_[static_cast<std::size_t>(hand.chartLine())];
    ++line.hands;
    if (!wrong) ++line.right;
    if (line.kept < recentHandsWeighed) {
        line.latest[static_cast<std::size_t>(line.kept++)] = recent;
        return;
    }
    // Full: the new hand takes the place of the earliest kept, if it came later.
    Recent* earliest = std::min_element(line.latest.begin(), line.latest.end(),
                                        [](const Recent& a, const Recent& b) { return a.before(b); });
    if (earliest->before(recent)) *earliest = recent;
}

LearnerTally RecordTally::result() const {
    LearnerTally tally;
    tally.teaching = teaching_;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        LineTally& out = tally.lines[i];
        out.hands = line.hands;
        out.right = line.right;
        // Where adding them one by one would have left them: hand number n in place n mod 10.
        std::array<Recent, recentHandsWeighed> latest = line.latest;
        std::sort(latest.begin(), latest.begin() + line.kept, [](const Recent& a, const Recent& b) { return a.before(b); });
        for (int k = 0; k < line.kept; ++k) {
            const int number = line.hands - line.kept + k;
            out.recentLost[static_cast<std::size_t>(number % recentHandsWeighed)] = latest[static_cast<std::size_t>(k)].lost;
        }
        out.recentNext = line.hands % recentHandsWeighed;
    }
    return tally;
}

}  // namespace dw
