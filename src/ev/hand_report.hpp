#pragma once
// What every hold of one hand is worth: the 32 holds best first, then the best hold, the
// chart's hold (on the trainer's machine) and what it costs, and the player's own hold when
// one is named.
#include <array>
#include <optional>
#include <string>

#include "advisor/machine_charts.hpp"
#include "cards/named_machines.hpp"
#include "ev/draw_tables.hpp"
#include "ev/hold_values.hpp"

namespace dw {

struct EvSettings {
    const Machine* machine = &jacksOrBetter96();  // one of namedMachines()
    PaySchedule schedule = defaultPaySchedule();
    std::optional<HeldSet> playerHold;  // graded against the best hold when set
    // The machine's generated chart, whose line that decides the hand is named too; none when
    // the pay table has no chart made for it.
    const GeneratedChart* generatedChart = &jacksOrBetterChart();
};

// Counts the holds of hand after hand of one machine, from tables built at the first hand:
// they take a millisecond or two, less than a pass over the deck on one core.
class HandValuer {
public:
    explicit HandValuer(const Machine& machine = jacksOrBetter96()) : machine_(&machine) {}
    HoldCounts count(const DealtCards& cards);

private:
    const Machine* machine_;
    std::optional<DrawTables> tables_;
};

// The 32 holds by falling value, holds of equal value in ascending HeldSet order, except that
// bestHold's choice comes first.
std::array<HeldSet, holdCount> holdsBestFirst(const std::array<HoldValue, holdCount>& values);

// cards: five different cards of the settings' machine in shown order; counts: their holds.
std::string handValuesReport(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings);

}  // namespace dw
