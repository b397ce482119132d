#pragma once
// Deals written as on a table, appraised the way the game does it: the chart's hold read
// from the cards in shown order, every hold's worth from the tables.
#include <string>
#include <string_view>

#include "cards/shown_hand.hpp"
#include "coach/appraisal.hpp"
#include "ev/chart_hold.hpp"
#include "ev/draw_tables.hpp"
#include "ev/report_text.hpp"

namespace dw::test {

inline const DrawTables& coachTables() {
    static const DrawTables tables = DrawTables::build();
    return tables;
}

inline DealAppraisal appraise(std::string_view hand) {
    const DealtCards cards = shownHand(hand).cards;
    const ChartHold chart = chartHold(cards);
    return appraiseDeal(cards, countHolds(coachTables(), cards), chart.held, chart.row);
}

// "HHDDH": H holds the card at that shown place, D discards it.
inline HeldSet heldOf(std::string_view pattern) {
    std::string error;
    const auto held = parseHoldPattern(pattern, error);
    if (!held) throw std::invalid_argument(error);
    return *held;
}

}  // namespace dw::test
