#pragma once
// What every hold of one hand is worth: the 32 holds best first, then the best hold, the
// chart's hold and what it costs, and the player's own hold when one is named.
#include <array>
#include <optional>
#include <string>

#include "ev/draw_tables.hpp"
#include "ev/hold_values.hpp"

namespace dw {

struct EvSettings {
    PaySchedule schedule = defaultPaySchedule();
    std::optional<HeldSet> playerHold;  // graded against the best hold when set
};

// Counts the holds of hand after hand, from tables built at the first hand: they take about
// two milliseconds, less than a third of one pass over the deck on one core.
class HandValuer {
public:
    HoldCounts count(const DealtCards& cards);

private:
    std::optional<DrawTables> tables_;
};

// The 32 holds by falling value; holds of equal value in ascending HeldSet order, so the
// first is bestHold's choice.
std::array<HeldSet, holdCount> holdsBestFirst(const std::array<HoldValue, holdCount>& values);

// cards: five different cards in shown order; counts: their holds.
std::string handValuesReport(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings);

}  // namespace dw
