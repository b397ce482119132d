#pragma once
// What the exact values say about one deal and one hold: the chart's hold, the best hold,
// the player's hold, what each is worth and what a hold costs against the others.
//
// Values stay exact: a hold's worth is its pay per coin over the common denominator of the
// analysis (drawDenominator), so "worth as much as the best" is an equality of integers.
#include <array>
#include <cstdint>

#include "ev/hold_values.hpp"

namespace dw {

// The learner's word for a played hold, beside the chart's verdict.
enum class ValueGrade {
    BestPlay,  // worth as much as the best hold, whatever the chart keeps
    Minor,     // costs less than minorCostLimit
    Major,     // costs minorCostLimit or more
};

// A hold that costs less than 0.05 coins of the five coins bet is a minor error. Held as a
// fraction so the comparison stays exact: 0.05 coins over five coins is 1/100 of a coin.
inline constexpr std::int64_t minorLimitNumerator = 1;
inline constexpr std::int64_t minorLimitPerCoinDenominator = 100;

// cost: per coin over drawDenominator, never negative.
ValueGrade gradeOfCost(std::int64_t cost);

struct HoldWorth {
    HeldSet held = heldNone;
    std::int64_t worth = 0;  // pay per coin over drawDenominator
    bool operator==(const HoldWorth&) const = default;
};

// The deal as the chart and the exact values see it.
struct DealAppraisal {
    DealtCards cards{};  // in shown order
    int chartRow = 0;    // 1..73
    HoldWorth chart;
    HoldWorth best;      // the first hold of the highest worth, in ascending HeldSet order
    std::array<std::int64_t, holdCount> worths{};  // every hold's worth, by HeldSet

    HoldWorth worthOf(HeldSet held) const { return {held, worths[static_cast<std::size_t>(held)]}; }
    // What following the chart gives up on this deal; 0 where the chart's hold is a best one.
    std::int64_t chartGivesUp() const { return best.worth - chart.worth; }
    bool operator==(const DealAppraisal&) const = default;
};

DealAppraisal appraiseDeal(const DealtCards& cards, const HoldCounts& counts, HeldSet chartHeld, int chartRow);

// A hold the player played, judged by value.
struct PlayAppraisal {
    DealAppraisal deal;
    HoldWorth yours;
    bool chartMistake = false;  // the chart's verdict: the game's WRONG PLAY!

    std::int64_t costAgainstBest() const { return deal.best.worth - yours.worth; }
    // Negative when the player's hold is worth more than the chart's.
    std::int64_t costAgainstChart() const { return deal.chart.worth - yours.worth; }
    ValueGrade grade() const { return gradeOfCost(costAgainstBest()); }
    // The best hold to show the player: his own when it is worth as much as the best.
    HoldWorth bestToShow() const { return grade() == ValueGrade::BestPlay ? yours : deal.best; }
    bool operator==(const PlayAppraisal&) const = default;
};

PlayAppraisal appraisePlay(const DealAppraisal& deal, HeldSet yours, bool chartMistake);

}  // namespace dw
