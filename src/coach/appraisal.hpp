#pragma once
// What the exact values say about one deal and one hold: the chart's hold, the best hold,
// the player's hold, what each is worth and what a hold costs against the others, and what
// the game teaches of them.
//
// Values stay exact: a hold's worth is its pay per coin over the common denominator of the
// analysis (drawDenominator), so "worth as much as the best" is an equality of integers.
#include <array>
#include <cstdint>
#include <functional>

#include "coach/teaching.hpp"
#include "ev/hold_values.hpp"
#include "ev/value_grade.hpp"

namespace dw {

struct HoldWorth {
    HeldSet held = heldNone;
    std::int64_t worth = 0;  // pay per coin over drawDenominator
    bool operator==(const HoldWorth&) const = default;
};

// What a hold's draws end as: how many pay anything, and the dearest hand any of them makes.
struct HoldOutcomes {
    std::int64_t draws = 0;
    std::int64_t paying = 0;
    PayLine top = PayLine::Loser;  // Loser when no draw pays
    std::int64_t topDraws = 0;     // the draws that end as top
    bool operator==(const HoldOutcomes&) const = default;
};

// The deal as the chart and the exact values see it.
struct DealAppraisal {
    DealtCards cards{};  // in shown order
    int chartRow = 0;    // 1..73
    HoldWorth chart;
    HoldWorth best;      // the first hold of the highest worth, in ascending HeldSet order
    std::array<std::int64_t, holdCount> worths{};  // every hold's worth, by HeldSet
    HoldCounts counts{};                           // every hold's final hands, by HeldSet

    HoldWorth worthOf(HeldSet held) const { return {held, worths[static_cast<std::size_t>(held)]}; }
    // What following the chart gives up on this deal; 0 where the chart's hold is a best one.
    std::int64_t chartGivesUp() const { return best.worth - chart.worth; }
    // The best play as the game shows it: the chart's own hold where no hold is worth more,
    // so that perfect play and the chart part only where they must.
    HoldWorth bestPlay() const { return chartGivesUp() == 0 ? chart : best; }
    // The hold the game teaches on this deal: what P shows and the computer plays.
    HoldWorth taught(Teaching teaching) const { return teaching == Teaching::Exact ? bestPlay() : chart; }
    HoldOutcomes outcomesOf(HeldSet held) const;
    bool operator==(const DealAppraisal&) const = default;
};

DealAppraisal appraiseDeal(const DealtCards& cards, const HoldCounts& counts, HeldSet chartHeld, int chartRow);

// Every hold's final hands for a deal: the value engine's, the tables', or a pass over the deck.
using HoldCounter = std::function<HoldCounts(const DealtCards&)>;

// A hold the player played, judged by what is taught and weighed by value.
struct PlayAppraisal {
    DealAppraisal deal;
    HoldWorth yours;
    bool chartMistake = false;  // the chart's verdict on it (the ten allowance counted)
    Teaching teaching = Teaching::Chart;
    int yoursRow = 0;           // the chart row the player's hold follows, 0 for none

    HoldWorth taught() const { return deal.taught(teaching); }
    // The game's verdict, WRONG PLAY!: the chart's, or under exact teaching any hold worth
    // less than the best (holds of equal worth are never wrong).
    bool wrong() const { return teaching == Teaching::Exact ? costAgainstBest() > 0 : chartMistake; }
    std::int64_t costAgainstBest() const { return deal.best.worth - yours.worth; }
    // Negative when the player's hold is worth more than the chart's.
    std::int64_t costAgainstChart() const { return deal.chart.worth - yours.worth; }
    // What the hold gives up against the hold taught; nothing where it is worth as much or more.
    std::int64_t costAgainstTaught() const {
        const std::int64_t cost = taught().worth - yours.worth;
        return cost > 0 ? cost : 0;
    }
    // The grade is the cost against what is taught.
    ValueGrade grade() const { return gradeOfCost(costAgainstTaught()); }
    // The best hold to show the player: the player's own when it is worth as much as the best.
    HoldWorth bestToShow() const { return costAgainstBest() == 0 ? yours : deal.bestPlay(); }
    bool operator==(const PlayAppraisal&) const = default;
};

PlayAppraisal appraisePlay(const DealAppraisal& deal, HeldSet yours, bool chartMistake,
                           Teaching teaching = Teaching::Chart);

}  // namespace dw
