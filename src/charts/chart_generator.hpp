#pragma once
// Makes a machine's chart from the exact values of every hold of every deal.
#include "advisor/generated_chart.hpp"
#include "charts/deal_table.hpp"

namespace dw {

struct ChartSettings {
    int maxLines = 50;
    int threads = 0;  // 0: one per core
};

GeneratedChart generateChart(const MachineDeals& machine, const ChartSettings& settings = {});

// The same from a table already built.
GeneratedChart generateChart(const DealTable& table, const ChartSettings& settings = {});

}  // namespace dw
