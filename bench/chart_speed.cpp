// How fast a machine's chart is made from the exact values, and what it returns, against the
// bars: one machine's chart made in at most 10 s of wall time on four cores; 9/6 jacks or
// better returning at least 99.540 % in at most 40 lines, every other machine within 0.02
// points of perfect play in at most 50. Run it under `taskset -c 0-3` for four cores.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_generator.hpp"
#include "charts/chart_measure.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/parallel_for.hpp"

#include "bench_timing.hpp"

namespace {

using dw::bench::Clock;
using dw::bench::secondsSince;

constexpr double barSeconds = 10;
constexpr int barCores = 4;

struct Bar {
    std::string pays;
    int maxLines;
    // The least return the chart must reach, as a fraction of the coins bet: an absolute
    // floor, or perfect play's less a gap.
    std::int64_t floorNumerator;  // over 100000; 0 for none
    std::int64_t gapNumerator;    // percentage points over 100000
};

}  // namespace

int main() {
    using namespace dw;
    const int cores = usableCores();
    std::printf("charts made from the exact values, %d usable cores, build: %s (the bar is for a Release build)\n",
                cores, DW_BENCH_BUILD);
    const Bar machines[] = {
        {"800,50,25,9,6,4,3,2,1", 40, 99540, 0},
        {"800,50,25,8,5,4,3,2,1", 50, 0, 2000},
    };
    const DrawTables tables = DrawTables::build();
    for (const Bar& m : machines) {
        std::string error;
        const std::optional<PaySchedule> schedule = parsePaySchedule(m.pays, error);
        if (!schedule) {
            std::printf("%s: %s\n", m.pays.c_str(), error.c_str());
            return 1;
        }
        const MachineDeals machine = jacksOrBetterDeals(tables, *schedule);
        std::vector<double> times;
        GeneratedChart chart;
        double tableSeconds = 0;
        for (int run = 0; run < 3; ++run) {
            const auto start = Clock::now();
            const DealTable table = buildDealTable(machine);
            tableSeconds = secondsSince(start);
            chart = generateChart(table, {m.maxLines, 0});
            times.push_back(secondsSince(start));
        }
        std::sort(times.begin(), times.end());
        const auto measureStart = Clock::now();
        const ChartMeasure measure = measureChart(machine, chart);
        const double measureSeconds = secondsSince(measureStart);
        const std::int64_t total = measure.total();
        // chart >= floor, or chart >= best - gap: compared on the integers.
        const bool returnOk = m.floorNumerator > 0
                                  ? !fractionAbove(m.floorNumerator, 100000, measure.chartPaid, total)
                                  : !fractionAbove(measure.bestPaid * 100000 - measure.chartPaid * 100000,
                                                   total, m.gapNumerator, 100);
        const bool linesOk = static_cast<int>(chart.lines.size()) <= m.maxLines;
        const bool timeOk = times[1] <= barSeconds;
        std::printf("%s (%s)\n", machine.name.c_str(), m.pays.c_str());
        std::printf("  made in best %.2f s, median %.2f s (the deal table %.2f s); measured over every deal in %.2f s"
                    "  (bar %.0f s on %d cores)  %s\n",
                    times.front(), times[1], tableSeconds, measureSeconds, barSeconds, barCores,
                    cores < barCores ? "(fewer cores than the bar's)" : timeOk ? "ok" : "OVER");
        std::printf("  %zu lines (bar %d)  %s; returns %s %% beside perfect play's %s %%, %s points short", chart.lines.size(),
                    m.maxLines, linesOk ? "ok" : "OVER", decimalText(measure.chartPaid * 100, total, 5).c_str(),
                    decimalText(measure.bestPaid * 100, total, 5).c_str(),
                    decimalText((measure.bestPaid - measure.chartPaid) * 100, total, 5).c_str());
        if (m.floorNumerator > 0) {
            std::printf(" (bar at least %s %%)  %s\n", decimalText(m.floorNumerator, 1000, 3).c_str(), returnOk ? "ok" : "UNDER");
        } else {
            std::printf(" (bar %s points)  %s\n", decimalText(m.gapNumerator, 100000, 2).c_str(), returnOk ? "ok" : "UNDER");
        }
        if (measure.unsettledTies != 0) std::printf("  %lld deals with an unsettled pick\n", static_cast<long long>(measure.unsettledTies));
    }
}
