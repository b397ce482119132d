#pragma once
// The whole machine, exactly: every deal played the best way and, on the trainer's machine,
// the chart's way.
#include <array>
#include <cstdint>
#include <vector>

#include "advisor/chart.hpp"
#include "ev/hold_values.hpp"
#include "ev/suit_classes.hpp"

namespace dw {

// Final hands over every deal and draw, each deal's draws weighted to the deck's draw
// denominator, so every figure is a whole number over deals x that denominator.
struct StrategyTotals {
    std::int64_t paid = 0;                           // pay per coin
    std::array<std::int64_t, maxPayLines> lines{};  // final hands, by the machine's line
    bool operator==(const StrategyTotals&) const = default;
};

struct RowSummary {
    std::int64_t deals = 0;      // deals the row decides
    std::int64_t differing = 0;  // of those, deals where its hold is worth less than the best
    std::int64_t lost = 0;       // pay per coin given up, over the draw denominator, summed over deals
    bool operator==(const RowSummary&) const = default;
};

struct CostlyDeal {
    DealtCards cards{};        // in the order the chart read them
    int weight = 0;            // deals of the same cost under a renaming of the suits
    int row = 0;
    HeldSet chartHeld = heldAll;
    HeldSet bestHeld = heldAll;
    std::int64_t lost = 0;     // per coin, over the draw denominator, for one deal
};

struct GameAnalysis {
    Machine machine;
    PaySchedule schedule;
    std::int64_t deals = 0;
    std::int64_t dealClasses = 0;  // deals analysed one by one: classes, or every deal
    std::int64_t drawDenominator = dw::drawDenominator;  // of the machine's deck
    // Ties between holds of equal value go to the less volatile (as betterHold breaks them).
    StrategyTotals best;
    // The chart's play, on the trainer's machine; on any other, the best play again.
    StrategyTotals chart;
    bool hasChart = false;
    // How far each best-play count could move if ties were broken otherwise.
    std::array<std::int64_t, maxPayLines> bestLinesLow{}, bestLinesHigh{};
    std::array<RowSummary, chartRowCount + 1> rows{};  // by chart row, 1..73
    std::vector<CostlyDeal> costliest;                 // the chart's dearest deals, dearest first

    std::int64_t denominator() const { return deals * drawDenominator; }
};

// Over the suit-distinct deals of the tables' machine, each shown to the chart (on the
// trainer's machine) with its cards in ascending order. threads 0: one per core.
GameAnalysis analyseGame(const DrawTables& tables, const PaySchedule& schedule, int threads = 0,
                         int costliestCount = 10);

// The same over each deal of the machine's deck one by one (twenty times the work): a check on the
// suit classes and their weights, and, by changing the order the chart reads the cards in, on
// the rows that choose between cards of equal value by their shown place.
enum class ShownOrder { Ascending, Descending };
GameAnalysis analyseEveryDeal(const DrawTables& tables, const PaySchedule& schedule, ShownOrder order,
                              int threads = 0, int costliestCount = 10);

}  // namespace dw
