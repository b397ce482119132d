#pragma once
// The 9/6 jacks-or-better machine and its stored chart measured over every deal take a moment:
// every test of the binary shares one of each, on the tables the analysis tests share.
#include "advisor/machine_charts.hpp"
#include "charts/chart_measure.hpp"
#include "charts/deal_table.hpp"
#include "ev/shared_tables.hpp"

namespace dw::test {

inline const MachineDeals& jacksOrBetter() {
    static const MachineDeals machine = jacksOrBetterDeals(sharedTables(), defaultPaySchedule());
    return machine;
}

inline const ChartMeasure& storedChartMeasure() {
    static const ChartMeasure measure = measureChart(jacksOrBetter(), jacksOrBetterChart());
    return measure;
}

}  // namespace dw::test
