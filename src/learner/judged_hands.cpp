#include "learner/judged_hands.hpp"

#include "coach/appraisal.hpp"

namespace dw {

bool judgedWrong(const RecordedHand& hand, Teaching teaching) {
    return teaching == Teaching::Exact ? hand.costMicros > 0 : hand.chartMistake;
}

std::int64_t costAgainstTaughtMicros(const RecordedHand& hand, Teaching teaching, const HoldCounter& count) {
    if (teaching == Teaching::Exact) return hand.costMicros;
    // The chart's verdict right: the chart's hold, or the other ten beside K Q J, as good.
    if (!hand.chartMistake) return 0;
    if (hand.bestHeld == hand.chartHeld) return hand.costMicros;
    const DealAppraisal deal = appraiseDeal(hand.cards, count(hand.cards), hand.chartHeld, hand.chartRow);
    const PlayAppraisal play = appraisePlay(deal, hand.held, true, Teaching::Chart);
    return microCoinsOf(play.costAgainstTaught());
}

}  // namespace dw
