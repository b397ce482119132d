// How fast the drill and the record are, against their bars: the drill's tables ready within
// a second of the start (the first deal comes after the start-up measurement and the credits,
// seconds later), a hand drawn from a chart line in well under a millisecond (a deal takes
// the game a second or more to show), a hand written and synced to the disk before the next
// deal, and a large record read at the start without a wait the player would notice.
// Usage: bench_drill_and_record [folder for the record's files, default the temporary folder]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "coach/value_engine.hpp"
#include "learner/drill_deck.hpp"
#include "learner/line_deals.hpp"
#include "learner/record_format.hpp"
#include "learner/line_tally.hpp"
#include "learner/record_reading.hpp"
#include "platform/random_generator.hpp"
#include "platform/terminal/disk_record.hpp"

#include "bench_timing.hpp"

namespace {

using Steady = dw::bench::Clock;
using dw::bench::millisecondsSince;

const char* verdict(double value, double bar) { return value <= bar ? "ok" : "OVER"; }

}  // namespace

int main(int argc, char** argv) {
    using namespace dw;
    const std::filesystem::path base = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();

    // As the game starts them: the engine, then the drill's deck beside it.
    const auto start = Steady::now();
    ValueEngine engine;
    DrillDeck deck(engine);
    const double started = millisecondsSince(start);
    deck.waitUntilReady();
    const double ready = millisecondsSince(start);
    std::printf("drill deck: constructors return in %.2f ms; ready %.0f ms after the start (bar 1000 ms)  %s\n", started,
                ready, verdict(ready, 1000));
    const auto linesStart = Steady::now();
    const LineDeals deals = LineDeals::build();
    std::printf("  of which sorting the deals by line: %.1f ms\n", millisecondsSince(linesStart));
    std::printf("  general lines:");
    for (const int line : deck.generalLines()) std::printf(" %d", line);
    std::printf("\n");

    // Drawing hands: the commonest line and the rarest, a million each.
    RandomGenerator random(1.0);
    const RandomSource source = [&random] { return random.next(); };
    for (const int line : {9, 2}) {
        const int draws = 1000000;
        volatile Card sink = 0;  // kept, so the draws are not optimised away
        const auto drawStart = Steady::now();
        for (int i = 0; i < draws; ++i) sink = sink + deck.deals().draw(line, source)[0];
        const double microseconds = millisecondsSince(drawStart) * 1000 / draws;
        std::printf("a hand of line %d (%lld deals): %.3f us (bar 100 us)  %s\n", line,
                    static_cast<long long>(deck.deals().dealsOf(line)), microseconds, verdict(microseconds, 100));
    }

    // Writing: one game's file, a hand a line, each synced before the next.
    const std::filesystem::path folder = base / ("dealwise-bench-" + std::to_string(getpid()));
    RecordedHand hand;
    hand.time = 1740838953;
    hand.session = "20250301T142201Z-12345";
    hand.cards = {1, 2, 3, 4, 5};
    hand.chartRow = 70;
    const std::string line = handLine(hand);
    {
        DiskRecord record({folder, ""}, hand.session);
        record.begin(recordHeader);
        std::vector<double> times;
        for (int i = 0; i < 200; ++i) {
            const auto writeStart = Steady::now();
            record.append(line);
            times.push_back(millisecondsSince(writeStart));
        }
        std::sort(times.begin(), times.end());
        std::printf("a hand written and synced in %s: median %.2f ms, slowest %.2f ms (bar 50 ms)  %s\n",
                    folder.c_str(), times[times.size() / 2], times.back(), verdict(times.back(), 50));
    }

    // Reading: a learner's years, 100,000 hands over 500 games.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (int game = 0; game < 500; ++game) {
        std::FILE* file = std::fopen((folder / ("game-" + std::to_string(game) + ".hands")).c_str(), "w");
        std::fprintf(file, "%s\n", std::string(recordHeader).c_str());
        for (int i = 0; i < 200; ++i) std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
    const auto readStart = Steady::now();
    // As the game reads it: every hand into the drill's tally.
    RecordTally tally;
    long long hands = 0;
    RecordReader lines([&](const RecordedHand& read) {
        tally.add(read);
        ++hands;
    });
    DiskRecord({folder, ""}).readAll(lines);
    const LearnerTally tallied = tally.result();
    const double readMs = millisecondsSince(readStart);
    std::printf("a record of %lld hands in %d files read at the start: %.0f ms (bar 500 ms)  %s\n", hands,
                lines.report().files, readMs, verdict(readMs, 500));
    if (tallied.lines[static_cast<std::size_t>(hand.chartLine())].hands != hands) std::puts("the tally lost hands");
    std::filesystem::remove_all(folder);
    return 0;
}
