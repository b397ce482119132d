// The long monkey: ten million random keys (by default) into the real game on the headless
// PC, half of them with a joystick connected. Prints what it typed, how many hands it saw,
// the virtual hours it took and the wall seconds; exits 1 on the first broken invariant.
//   bench_monkey [keys] [seed] [stick: both | no | yes]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/monkey_session.hpp"

int main(int argc, char** argv) {
    const std::uint64_t keys = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::string stick = argc > 3 ? argv[3] : "both";
    constexpr int runs = 4;

    std::uint64_t totalKeys = 0, totalReads = 0, totalDealt = 0, totalScored = 0, totalPrograms = 0;
    double totalHours = 0;
    std::array<std::array<std::uint64_t, 10>, 2> bySpeed{};
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < runs; ++run) {
        dw::test::MonkeyOptions options;
        options.seed = seed + static_cast<std::uint64_t>(run);
        options.joystick = stick == "yes" || (stick == "both" && run % 2 == 1);
        options.keys = keys / runs + (run < static_cast<int>(keys % runs) ? 1 : 0);
        const auto runStart = std::chrono::steady_clock::now();
        const dw::test::MonkeyReport report = dw::test::runMonkey(options);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
        std::printf("run %d (seed %llu, joystick %s): %llu keys, %llu key reads, %llu hands dealt, %llu scored, "
                    "%llu program runs, %.1f virtual hours, %.1f wall s\n",
                    run, static_cast<unsigned long long>(options.seed), options.joystick ? "yes" : "no",
                    static_cast<unsigned long long>(report.keysTyped), static_cast<unsigned long long>(report.keyReads),
                    static_cast<unsigned long long>(report.handsDealt),
                    static_cast<unsigned long long>(report.handsScored),
                    static_cast<unsigned long long>(report.programRuns), report.virtualSeconds / 3600, wall);
        if (!report.failure.empty()) {
            std::printf("FAILED: %s\n", report.failure.c_str());
            return 1;
        }
        totalKeys += report.keysTyped;
        totalReads += report.keyReads;
        totalDealt += report.handsDealt;
        totalScored += report.handsScored;
        totalPrograms += report.programRuns;
        totalHours += report.virtualSeconds / 3600;
        for (std::size_t m = 0; m < 2; ++m) {
            for (std::size_t s = 0; s < 10; ++s) bySpeed[m][s] += report.handsBySpeed[m][s];
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("total: %llu keys, %llu key reads, %llu hands dealt, %llu scored, %llu program runs, "
                "%.1f virtual hours, %.1f wall s\n",
                static_cast<unsigned long long>(totalKeys), static_cast<unsigned long long>(totalReads),
                static_cast<unsigned long long>(totalDealt), static_cast<unsigned long long>(totalScored),
                static_cast<unsigned long long>(totalPrograms), totalHours, wall);
    for (std::size_t m = 0; m < 2; ++m) {
        std::printf("hands dealt, %s, speed 0..9:", m == 0 ? "you play      " : "computer plays");
        for (std::uint64_t n : bySpeed[m]) std::printf(" %llu", static_cast<unsigned long long>(n));
        std::printf("\n");
    }
    std::printf("all invariants held\n");
    return 0;
}
