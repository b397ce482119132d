// How fast the exact analysis runs, against its bars: the whole game (--game) in 200 ms of
// wall time on one core and 120 ms on two, within 64 MiB; one hand's 32 holds in 2
// microseconds once the tables exist; a one-hand query as a whole process in 50 ms. Run it
// under `taskset -c 0` for one core and `taskset -c 0,1` for two; with more cores the
// two-core bar applies.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ev/game_analysis.hpp"
#include "ev/game_report.hpp"
#include "ev/parallel_for.hpp"

#include "bench_timing.hpp"
#include "tool_runs.hpp"

namespace {

using dw::bench::Clock;
using dw::bench::millisecondsSince;
using dw::bench::Timing;
using dw::bench::toolBesideThisProgram;

// The runs below are timed in milliseconds.
Timing timeRuns(int runs, const std::function<void()>& run) { return dw::bench::timeRuns<std::milli>(runs, run); }

double peakMiB(const rusage& usage) { return static_cast<double>(usage.ru_maxrss) / 1024.0; }

void measureTool(const std::string& tool, const std::vector<std::string>& args, int runs, double barMs,
                 double barMiB) {
    std::vector<double> times;
    double mib = 0;
    for (int i = 0; i < runs; ++i) {
        const dw::bench::ToolRun run = dw::bench::runTool(tool, args);
        if (!run.clean) {
            std::printf("  %s: did not run cleanly\n", tool.c_str());
            return;
        }
        times.push_back(run.milliseconds);
        mib = std::max(mib, run.peakMiB);
    }
    std::sort(times.begin(), times.end());
    std::string shown;
    for (const auto& arg : args) shown += " " + arg;
    std::printf("  dealwise-analyze%s: best %.1f ms, median %.1f ms, peak %.1f MiB  (bar %.0f ms%s)  %s\n",
                shown.c_str(), times.front(), times[times.size() / 2], mib, barMs,
                barMiB > 0 ? (", " + std::to_string(static_cast<int>(barMiB)) + " MiB").c_str() : "",
                times[times.size() / 2] <= barMs && (barMiB <= 0 || mib <= barMiB) ? "ok" : "OVER");
}

}  // namespace

int main() {
    using namespace dw;
    const int cores = usableCores();
    const double gameBarMs = cores >= 2 ? 120 : 200;
    std::printf("exact analysis speed, %d usable cores\n", cores);
    const PaySchedule schedule = defaultPaySchedule();

    // First, while this program is small: a child's peak memory starts from what it was
    // forked from.
    const std::string tool = toolBesideThisProgram();
    if (access(tool.c_str(), X_OK) == 0) {
        std::printf("whole processes:\n");
        measureTool(tool, {"--ev", "Tc Ts Jd Qs Kh"}, 11, 50, 0);
        measureTool(tool, {"--game"}, 11, gameBarMs, 64);
    } else {
        std::printf("whole processes: %s not built\n", tool.c_str());
    }


    // The whole game as --game does it: tables, best play and chart, the printed table.
    std::size_t reportSize = 0;
    const Timing game = timeRuns(11, [&] {
        const DrawTables tables = DrawTables::build();
        reportSize += gameReport(analyseGame(tables, schedule)).size();
    });
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    std::printf("game, in process (%d threads): best %.1f ms, median %.1f ms (bar %.0f ms)  %s\n", cores, game.best,
                game.median, gameBarMs, game.median <= gameBarMs ? "ok" : "OVER");
    std::printf("  peak memory of this process so far: %.1f MiB (bar 64 MiB)\n", peakMiB(self));

    DrawTables tables = DrawTables::build();
    const Timing build = timeRuns(11, [&] { tables = DrawTables::build(); });
    std::printf("  of which the tables (%.0f KiB, one thread): best %.2f ms\n",
                static_cast<double>(tables.bytes()) / 1024.0, build.best);
    const Timing classes = timeRuns(11, [&] { reportSize += suitDistinctDeals().size(); });
    std::printf("  and the list of suit-distinct deals: best %.2f ms\n", classes.best);
    const Timing analyseAll = timeRuns(11, [&] { reportSize += analyseGame(tables, schedule).deals; });
    const Timing analyseOne = timeRuns(5, [&] { reportSize += analyseGame(tables, schedule, 1).deals; });
    std::printf("  and the deals: best %.1f ms on %d threads, %.1f ms on one\n", analyseAll.best, cores,
                analyseOne.best);

    // One hand's 32 holds from the tables, over every suit-distinct deal in turn.
    const std::vector<DealClass> deals = suitDistinctDeals();
    std::int64_t checksum = 0;
    const Timing hands = timeRuns(5, [&] {
        for (const DealClass& deal : deals) {
            const auto values = holdValues(countHolds(tables, deal.cards), schedule);
            checksum += values[bestHold(values)].paid;
        }
    });
    std::printf("one hand's 32 holds from the tables: %.3f us a hand (best of 5 runs over %zu hands, one "
                "thread; bar 2 us)  %s\n",
                hands.best * 1000.0 / static_cast<double>(deals.size()), deals.size(),
                hands.best * 1000.0 / static_cast<double>(deals.size()) <= 2.0 ? "ok" : "OVER");

    const DealtCards hand{makeCard(1, 10), makeCard(2, 10), makeCard(3, 11), makeCard(2, 12), makeCard(4, 13)};
    const Timing pass = timeRuns(9, [&] { checksum += countHoldsByDeckPass(hand)[heldAll][0]; });
    const Timing passOne = timeRuns(5, [&] { checksum += countHoldsByDeckPass(hand, 1)[heldAll][0]; });
    std::printf("one hand without tables (a pass over the deck): best %.1f ms on %d threads, %.1f ms on one\n",
                pass.best, cores, passOne.best);

    // The check that the suit classes and the chart's reading order change nothing.
    const GameAnalysis byClass = analyseGame(tables, schedule);
    for (const ShownOrder order : {ShownOrder::Ascending, ShownOrder::Descending}) {
        const auto start = Clock::now();
        const GameAnalysis everyDeal = analyseEveryDeal(tables, schedule, order);
        const bool same = everyDeal.best == byClass.best && everyDeal.chart == byClass.chart &&
                          everyDeal.rows == byClass.rows && everyDeal.deals == byClass.deals;
        std::printf("check: all %lld deals one by one, cards shown %s: %s game (%.0f ms)\n",
                    static_cast<long long>(everyDeal.deals),
                    order == ShownOrder::Ascending ? "ascending" : "descending", same ? "the same" : "A DIFFERENT",
                    millisecondsSince(start));
    }
    std::printf("(checksum %lld, %zu report bytes)\n", static_cast<long long>(checksum), reportSize);
    return 0;
}
