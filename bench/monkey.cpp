// The long monkey: ten million random keys (by default) into the real game on the headless
// PC, half of them with a joystick connected. Prints what it typed, how many hands it saw,
// the virtual hours it took and the wall seconds; exits 1 on the first broken invariant.
// With --coach the same keys go into the plain game and the game with the coach at once, in
// lockstep, and it exits 1 on the first read at which the coach changed more than its cells.
//   bench_monkey [keys] [seed] [stick: both | no | yes] [--coach]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/coach_monkey.hpp"
#include "support/monkey_session.hpp"

#include "bench_timing.hpp"

namespace {

using dw::bench::secondsSince;
using Count = unsigned long long;

struct Totals {
    std::uint64_t keys = 0, reads = 0, dealt = 0, scored = 0, judged = 0, programs = 0, showingCoach = 0;
    double hours = 0;
    std::array<std::array<std::uint64_t, 10>, 2> bySpeed{};

    void add(const dw::test::MonkeyReport& report) {
        keys += report.keysTyped;
        reads += report.keyReads;
        dealt += report.handsDealt;
        scored += report.handsScored;
        judged += report.handsJudged;
        programs += report.programRuns;
        hours += report.virtualSeconds / 3600;
        for (std::size_t m = 0; m < 2; ++m) {
            for (std::size_t s = 0; s < 10; ++s) bySpeed[m][s] += report.handsBySpeed[m][s];
        }
    }
};

void printRun(const std::string& label, const dw::test::MonkeyReport& report, double wall) {
    std::printf("%s: %llu keys, %llu key reads, %llu hands dealt, %llu scored, %llu judged by the coach, "
                "%llu program runs, %.1f virtual hours, %.1f wall s\n",
                label.c_str(), static_cast<Count>(report.keysTyped), static_cast<Count>(report.keyReads),
                static_cast<Count>(report.handsDealt), static_cast<Count>(report.handsScored),
                static_cast<Count>(report.handsJudged), static_cast<Count>(report.programRuns),
                report.virtualSeconds / 3600, wall);
}

}  // namespace

int main(int argc, char** argv) {
    bool coach = false;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--coach") coach = true;
        else arguments.emplace_back(argv[i]);
    }
    const std::uint64_t keys = arguments.size() > 0 ? std::strtoull(arguments[0].c_str(), nullptr, 10) : 10'000'000;
    const std::uint64_t seed = arguments.size() > 1 ? std::strtoull(arguments[1].c_str(), nullptr, 10) : 1;
    const std::string stick = arguments.size() > 2 ? arguments[2] : "both";
    constexpr int runs = 4;

    // One engine for every run, as the game has one: the first hands of the first run are
    // valued while its tables are still being built.
    std::optional<dw::ValueEngine> engine;
    if (coach) engine.emplace();

    Totals totals;
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < runs; ++run) {
        dw::test::MonkeyOptions options;
        options.seed = seed + static_cast<std::uint64_t>(run);
        options.joystick = stick == "yes" || (stick == "both" && run % 2 == 1);
        options.keys = keys / runs + (run < static_cast<int>(keys % runs) ? 1 : 0);
        const std::string label = "run " + std::to_string(run) + " (seed " + std::to_string(options.seed) +
                                  ", joystick " + (options.joystick ? "yes" : "no") + ")";
        const auto runStart = std::chrono::steady_clock::now();
        if (!coach) {
            const dw::test::MonkeyReport report = dw::test::runMonkey(options);
            printRun(label, report, secondsSince(runStart));
            if (!report.failure.empty()) {
                std::printf("FAILED: %s\n", report.failure.c_str());
                return 1;
            }
            totals.add(report);
            continue;
        }
        const dw::test::CoachMonkeyReport report = dw::test::runCoachMonkey(options, *engine);
        printRun(label, report.coached, secondsSince(runStart));
        std::printf("    %llu key reads compared; at %llu of them the coach's cells showed\n",
                    static_cast<Count>(report.readsCompared), static_cast<Count>(report.readsShowingTheCoach));
        for (const auto& [which, failure] :
             {std::pair{"plain", &report.plain.failure}, std::pair{"coached", &report.coached.failure}}) {
            if (!failure->empty()) {
                std::printf("FAILED (the %s game): %s\n", which, failure->c_str());
                return 1;
            }
        }
        if (!report.difference.empty()) {
            std::printf("THE GAMES DIFFER: %s\n", report.difference.c_str());
            return 1;
        }
        totals.add(report.coached);
        totals.showingCoach += report.readsShowingTheCoach;
    }
    std::printf("total: %llu keys, %llu key reads, %llu hands dealt, %llu scored, %llu judged by the coach, "
                "%llu program runs, %.1f virtual hours, %.1f wall s\n",
                static_cast<Count>(totals.keys), static_cast<Count>(totals.reads), static_cast<Count>(totals.dealt),
                static_cast<Count>(totals.scored), static_cast<Count>(totals.judged),
                static_cast<Count>(totals.programs), totals.hours, secondsSince(start));
    for (std::size_t m = 0; m < 2; ++m) {
        std::printf("hands dealt, %s, speed 0..9:", m == 0 ? "you play      " : "computer plays");
        for (std::uint64_t n : totals.bySpeed[m]) std::printf(" %llu", static_cast<Count>(n));
        std::printf("\n");
    }
    if (coach) {
        std::printf("the coach's cells showed at %llu key reads, and the two games differed nowhere else\n",
                    static_cast<Count>(totals.showingCoach));
    }
    std::printf("all invariants held\n");
    return 0;
}
