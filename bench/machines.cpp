// Every machine's whole-game analysis (--game) and one hand's values (--ev) as dealwise-analyze
// gives them, each as a whole process, against their bars: --game in 100 ms of wall time on
// one core for every machine without wild cards, and for deuces wild and joker poker in 1 s
// on one core and 0.4 s on four, within 128 MiB; --ev of one hand in 20 ms. Run it under
// `taskset -c 0` for one core and `taskset -c 0-3` for four; with two or three cores the
// one-core bars apply.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cards/named_machines.hpp"
#include "ev/parallel_for.hpp"

#include "bench_timing.hpp"
#include "tool_runs.hpp"

namespace {

struct Figures {
    bool clean = true;
    dw::bench::Timing timing;
    double peakMiB = 0;
};

Figures measure(const std::string& tool, const std::vector<std::string>& args, int runs) {
    Figures figures;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const dw::bench::ToolRun run = dw::bench::runTool(tool, args);
        figures.clean = figures.clean && run.clean;
        times.push_back(run.milliseconds);
        figures.peakMiB = std::max(figures.peakMiB, run.peakMiB);
    }
    std::sort(times.begin(), times.end());
    figures.timing = {times.front(), times[times.size() / 2]};
    return figures;
}

// A hand of the machine's deck to value: the joker in it where there is one.
std::string handFor(const dw::Machine& machine) {
    switch (machine.wild) {
        case dw::WildCards::Joker:
            return "Jk 9c Jc As 6s";
        case dw::WildCards::Deuces:
            return "2c 9h Th Jh 9s";
        case dw::WildCards::None:
            return "Tc Ts Jd Qs Kh";
    }
    return "";
}

}  // namespace

int main() {
    using namespace dw;
    const int cores = usableCores();
    const std::string tool = bench::toolBesideThisProgram();
    constexpr double memoryBarMiB = 128;
    constexpr double evBarMs = 20;
    std::printf("every machine's analysis as dealwise-analyze gives it, %d usable cores (%s build)\n", cores,
                DW_BENCH_BUILD);
    bool allWithin = true;
    for (const Machine& machine : namedMachines()) {
        const bool wild = machine.wild != WildCards::None;
        const double gameBarMs = !wild ? 100 : cores >= 4 ? 400 : 1000;
        const std::string name(machine.shortName);
        const Figures game = measure(tool, {"--machine", name, "--game"}, 9);
        const Figures ev = measure(tool, {"--machine", name, "--ev", handFor(machine)}, 9);
        const bool within = game.clean && ev.clean && game.timing.median <= gameBarMs &&
                            game.peakMiB <= memoryBarMiB && ev.timing.median <= evBarMs && ev.peakMiB <= memoryBarMiB;
        allWithin = allWithin && within;
        std::printf("  %-6s --game: best %6.1f ms, median %6.1f ms, peak %5.1f MiB (bar %4.0f ms); "
                    "--ev: best %4.1f ms, median %4.1f ms (bar %.0f ms)  %s\n",
                    name.c_str(), game.timing.best, game.timing.median, std::max(game.peakMiB, ev.peakMiB),
                    gameBarMs, ev.timing.best, ev.timing.median, evBarMs,
                    !game.clean || !ev.clean ? "DID NOT RUN CLEANLY" : within ? "ok" : "OVER");
    }
    std::printf("peak memory bar %.0f MiB for every run; %s\n", memoryBarMiB,
                allWithin ? "every machine within its bars" : "SOME MACHINE OVER ITS BARS");
    return 0;
}
