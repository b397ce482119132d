// Computer plays at speed 9 through the real state machine on the headless PC: every hand is
// dealt, shown, advised, marked, drawn, scored and settled as on the screen. Prints hands per
// second of wall time on one core (run it under `taskset -c 0`), a figure with no bar to meet:
// no player feels it, and the screen and the pauses are kept plain rather than fast. Also the
// return the chart earned (coins returned over coins bet), which checks the whole run.
//   bench_simulation [hands] [seed]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "presentation/pacing.hpp"
#include "support/scripted_session.hpp"

int main(int argc, char** argv) {
    const long hands = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1'000'000;
    const double seed = argc > 2 ? std::strtod(argv[2], nullptr) : 1;

    dw::HeadlessPc pc;
    pc.random.reseed(seed);
    pc.keys.maxVirtualSeconds = std::numeric_limits<double>::infinity();
    dw::Game game;
    dw::test::prepareForPlay(game, dw::PlayMode::ComputerPlays);
    dw::setSpeed(game, 9);
    pc.keys.stopWhen = [&] { return game.stats.handsPlayed >= hands; };

    const auto start = std::chrono::steady_clock::now();
    const dw::test::SessionEnd end = dw::test::runScripted(game, pc, dw::Entry::NewHand);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const dw::SessionStats& stats = game.stats;
    const double bet = 5.0 * stats.handsPlayed;
    const double handsPerSecond = stats.handsPlayed / wall;
    std::printf("%d hands in %.2f wall s: %.0f hands/s on one core  (%.1f virtual hours)\n", stats.handsPlayed, wall,
                handsPerSecond, pc.clock.now() / 3600);
    std::printf("build: %s (the figure is a Release build's)\n", DW_BENCH_BUILD);
    std::printf("coins won %d on %.0f bet: return %.4f (coins returned / coins bet)\n", stats.coinsWon, bet,
                (bet + stats.coinsWon) / bet);
    static constexpr const char* names[] = {"royal flush", "straight flush", "four of a kind", "full house",
                                            "flush",       "straight",       "three of a kind", "two pair",
                                            "high pair",   "low pair",       "nothing"};
    for (std::size_t i = 0; i < stats.history.counts.size(); ++i) {
        std::printf("  %-16s %9d  %.5f\n", names[i], stats.history.counts[i],
                    static_cast<double>(stats.history.counts[i]) / stats.handsPlayed);
    }
    if (end.exited || stats.history.total() != stats.handsPlayed) {
        std::printf("FAILED: the run ended early or the counts do not add up\n");
        return 1;
    }
    return 0;
}
