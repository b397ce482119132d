#pragma once
// The whole machine, exactly: every deal played the best way and the chart's way.
#include <array>
#include <cstdint>
#include <vector>

#include "advisor/chart.hpp"
#include "ev/hold_values.hpp"
#include "ev/suit_classes.hpp"

namespace dw {

// Final hands over every deal and draw, each deal's draws weighted to drawDenominator, so
// every figure is a whole number over deals x drawDenominator.
struct StrategyTotals {
    std::int64_t paid = 0;                            // pay per coin
    std::array<std::int64_t, payLineCount> lines{};  // final hands, by PayLine
    bool operator==(const StrategyTotals&) const = default;
};

struct RowSummary {
    std::int64_t deals = 0;      // deals the row decides
    std::int64_t differing = 0;  // of those, deals where its hold is worth less than the best
    std::int64_t lost = 0;       // pay per coin given up, over drawDenominator, summed over deals
    bool operator==(const RowSummary&) const = default;
};

struct CostlyDeal {
    DealtCards cards{};        // in the order the chart read them
    int weight = 0;            // deals of the same cost under a renaming of the suits
    int row = 0;
    HeldSet chartHeld = heldAll;
    HeldSet bestHeld = heldAll;
    std::int64_t lost = 0;     // per coin, over drawDenominator, for one deal
};

struct GameAnalysis {
    PaySchedule schedule;
    std::int64_t deals = 0;
    std::int64_t dealClasses = 0;  // deals analysed one by one: classes, or every deal
    StrategyTotals best;   // ties between holds of equal value go to the lowest HeldSet
    StrategyTotals chart;
    // How far each best-play count could move if ties were broken otherwise.
    std::array<std::int64_t, payLineCount> bestLinesLow{}, bestLinesHigh{};
    std::array<RowSummary, chartRowCount + 1> rows{};  // by chart row, 1..73
    std::vector<CostlyDeal> costliest;                 // the chart's dearest deals, dearest first

    std::int64_t denominator() const { return deals * drawDenominator; }
};

// Over the suit-distinct deals, each shown to the chart with its cards in ascending order.
// threads 0: one per core.
GameAnalysis analyseGame(const DrawTables& tables, const PaySchedule& schedule, int threads = 0,
                         int costliestCount = 10);

// The same over each of the 2,598,960 deals one by one (twenty times the work): a check on the
// suit classes and their weights, and, by changing the order the chart reads the cards in, on
// the rows that choose between cards of equal value by their shown place.
enum class ShownOrder { Ascending, Descending };
GameAnalysis analyseEveryDeal(const DrawTables& tables, const PaySchedule& schedule, ShownOrder order,
                              int threads = 0, int costliestCount = 10);

}  // namespace dw
