// The most memory `dealwise --progress` holds while it reads the learner's record, against
// a record of a hand a game: a million hands, and a file of one line of a GiB beside them,
// must take no more (the record is read a line at a time, each kept only up to a bound).
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench_timing.hpp"
#include "support/progress_peak.hpp"

using namespace dw::test;

namespace {

constexpr int sessions = 2000;
// More than this above the record of a hand a game is memory that grows with the record.
constexpr long flatKiB = 4096;

struct Case {
    const char* what;
    int handsPerSession;
    std::size_t oneLineBytes;
};

}  // namespace

int main() {
    const std::string program = dw::bench::programBesideThisOne("dealwise");
    std::printf("build: %s\n", DW_BENCH_BUILD);
    const Case cases[] = {
        {"2,000 games of a hand each", 1, 0},
        {"2,000 games of 500 hands: a million hands", 500, 0},
        {"the million hands and a file of one line of 1 GiB", 500, std::size_t{1} << 30},
    };
    long baseline = -1;
    bool flat = true;
    for (const Case& c : cases) {
        const std::filesystem::path state =
            std::filesystem::temp_directory_path() / ("dealwise-bench-memory-" + std::to_string(getpid()));
        writeRecordOfSessions(state / "dealwise", sessions, c.handsPerSession);
        if (c.oneLineBytes > 0) writeOneLineFile(state / "dealwise" / "huge.hands", c.oneLineBytes);
        const auto start = dw::bench::Clock::now();
        const ProgressPeak peak = progressPeak(program, state);
        const double seconds = dw::bench::secondsSince(start);
        std::filesystem::remove_all(state);
        if (baseline < 0) baseline = peak.peakKiB;
        const bool ok = peak.peakKiB > 0 && peak.peakKiB <= baseline + flatKiB;
        flat = flat && ok;
        std::printf("%-52s peak %7ld KiB (bar %ld KiB)  read in %.2f s, status %d  %s\n", c.what, peak.peakKiB,
                    baseline + flatKiB, seconds, peak.status, ok ? "ok" : "OVER");
    }
    return flat ? 0 : 1;
}
