// How fast the command-line advisor answers: all 2,598,960 deals as text lines through
// parse, advice and printing, against the bar of half a second of wall time on four cores,
// in process and as the whole program reading a file; and the chart alone on the same deals.
// Run it under `taskset -c 0-3` for four cores.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "advisor/chart.hpp"
#include "cards/card_text.hpp"
#include "ev/parallel_for.hpp"
#include "tools/analyze_cli.hpp"

#include "bench_timing.hpp"

namespace {

using dw::bench::secondsSince;
using dw::bench::toolBesideThisProgram;

constexpr double barSeconds = 0.5;
constexpr int barCores = 4;

template <typename F>
void forEveryDeal(F&& f) {
    dw::Card c[5];
    for (c[0] = 1; c[0] <= 48; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 49; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 50; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 51; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 52; ++c[4]) f(c);
}

const char* verdict(double seconds, int cores) {
    if (cores < barCores) return "(fewer cores than the bar's)";
    return seconds <= barSeconds ? "ok" : "OVER";
}

// The program once with the file as standard input and its answers thrown away; the wall
// time, or a negative one when it did not run cleanly.
double runTool(const std::string& tool, std::FILE* input) {
    std::fflush(stdout);
    std::rewind(input);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (dup2(fileno(input), 0) < 0 || std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
        execl(tool.c_str(), tool.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return secondsSince(start);
}

}  // namespace

int main() {
    const int cores = dw::usableCores();
    std::string input;
    long deals = 0;
    forEveryDeal([&](const dw::Card* c) {
        for (int i = 0; i < 5; ++i) {
            input += dw::cardText(c[i]);
            input += i < 4 ? ' ' : '\n';
        }
        ++deals;
    });
    std::printf("command-line advice, %d usable cores, %ld deals\n", cores, deals);

    std::vector<double> times;
    int status = 0;
    for (int run = 0; run < 5; ++run) {
        std::FILE* in = fmemopen(input.data(), input.size(), "r");
        std::FILE* out = std::fopen("/dev/null", "w");
        if (in == nullptr || out == nullptr) {
            std::perror("analyze_throughput");
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        status |= dw::tools::runAnalyze(dw::tools::AnalyzeOptions{}, in, out, stderr);
        times.push_back(secondsSince(start));
        std::fclose(in);
        std::fclose(out);
    }
    std::sort(times.begin(), times.end());
    std::printf("parse, advise and print, in process: best %.3f s, median %.3f s, %.0f deals a second "
                "(bar %.1f s on %d cores)  %s\n",
                times.front(), times[2], deals / times[2], barSeconds, barCores, verdict(times[2], cores));

    const std::string tool = toolBesideThisProgram();
    std::FILE* file = std::tmpfile();
    if (access(tool.c_str(), X_OK) == 0 && file != nullptr &&
        std::fwrite(input.data(), 1, input.size(), file) == input.size() && std::fflush(file) == 0) {
        times.clear();
        for (int run = 0; run < 5; ++run) times.push_back(runTool(tool, file));
        std::sort(times.begin(), times.end());
        if (times.front() < 0) {
            std::printf("dealwise-analyze < file: did not run cleanly\n");
            status = 1;
        } else {
            std::printf("dealwise-analyze < file, whole process: best %.3f s, median %.3f s  %s\n", times.front(),
                        times[2], verdict(times[2], cores));
        }
    } else {
        std::printf("dealwise-analyze < file: %s not built\n", tool.c_str());
    }
    if (file != nullptr) std::fclose(file);

    long rowSum = 0;  // keeps the loop from being optimised away
    const auto start = std::chrono::steady_clock::now();
    forEveryDeal([&](const dw::Card* c) {
        dw::FiveValues values{};
        dw::FiveSuits suits{};
        for (int i = 0; i < 5; ++i) {
            values[i] = dw::cardValue(c[i]);
            suits[i] = dw::cardSuit(c[i]);
        }
        rowSum += dw::adviseHand(values, suits).row;
    });
    const double chartSeconds = secondsSince(start);
    std::printf("advice alone, one thread: %.3f s, %.0f deals a second (row sum %ld)\n", chartSeconds,
                deals / chartSeconds, rowSum);
    return status;
}
