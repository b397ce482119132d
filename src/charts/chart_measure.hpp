#pragma once
// A chart played over every deal of a machine, exactly: the advisor's own pick on every deal
// class, valued by the exact analysis and weighted by the deals the class stands for.
#include <cstdint>
#include <vector>

#include "advisor/generated_chart.hpp"
#include "charts/deal_table.hpp"

namespace dw {

struct ChartLineFigures {
    std::int64_t deals = 0;      // deals the line decides
    std::int64_t differing = 0;  // of those, deals where its hold is worth less than the best
    std::int64_t lost = 0;       // pay per coin given up against the best, over the denominator
    std::int64_t paid = 0;       // pay per coin on the deals it decides, over the denominator
};

struct ChartCostlyDeal {
    DealtCards cards{};
    int weight = 0;  // deals of the same cost under a renaming of the suits
    int line = 0;
    int chartHeld = 0;
    int bestHeld = 0;
    std::int64_t lost = 0;  // per coin, over the denominator, for one deal
};

struct ChartMeasure {
    std::int64_t deals = 0;
    std::int64_t denominator = 0;  // of one deal's values: the return is paid / (deals x denominator)
    std::int64_t chartPaid = 0;
    std::int64_t bestPaid = 0;
    std::vector<ChartLineFigures> lines;  // by line, from line 1
    std::vector<ChartCostlyDeal> costliest;  // dearest first
    // Deals on which the line that decides holds two holds of the same height but of different
    // value: the pick would then depend on the order of the cards. None for a sound chart.
    std::int64_t unsettledTies = 0;

    std::int64_t total() const { return deals * denominator; }
};

ChartMeasure measureChart(const MachineDeals& machine, const GeneratedChart& chart, int threads = 0,
                          int costliestCount = 10);

}  // namespace dw
