#pragma once
// What every hold of a deal is worth, for the whole-game work that looks at every deal of a
// machine (the best play, a chart's play): per coin bet, over the draw denominator of the
// machine's deck, from one pay total per subset of the deal and inclusion-exclusion, a
// fraction of a microsecond a deal.
//
// Over a machine's deals:
//     const DrawTables tables = DrawTables::build(machine);
//     const DealValuer valuer(tables, paysOf(machine));
//     for (const DealClass& deal : suitDistinctDeals(machine)) {
//         const HoldWorths worths = valuer.worths(deal.cards);  // by HeldSet
//         ... deal.weight deals like this one ...
//     }
// Holds compare by these numbers exactly; worths[held] / valuer.denominator() is a hold's
// value per coin, and betterHold breaks ties between holds of equal worth.
#include <array>
#include <cstdint>

#include "ev/draw_tables.hpp"
#include "ev/hand_subsets.hpp"
#include "ev/hold_values.hpp"

namespace dw {

using HoldWorths = std::array<std::int64_t, holdCount>;  // by HeldSet

class DealValuer {
public:
    // Both must outlive the valuer.
    DealValuer(const DrawTables& tables, const PaySchedule& schedule);

    // Five different cards of the tables' machine, in shown order.
    HoldWorths worths(const DealtCards& cards) const { return worths(HandSubsets(tables_, cards)); }
    HoldWorths worths(const HandSubsets& subsets) const;

    // Of the machine's deck: drawDenominator for 52 cards.
    std::int64_t denominator() const { return scale_.denominator; }
    const DrawScale& scale() const { return scale_; }
    const DrawTables& tables() const { return tables_; }
    const PaySchedule& schedule() const { return schedule_; }

private:
    const DrawTables& tables_;
    const PaySchedule& schedule_;
    SetPays pays_;
    const DrawScale& scale_;
    std::array<std::int64_t, holdCount> drawWeightOfPlaces_;  // what one draw weighs, by the hold as a PlaceSet
};

}  // namespace dw
