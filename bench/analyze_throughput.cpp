// How fast the command-line advisor answers: all 2,598,960 deals as text lines through
// parse, advice and printing, and the chart alone on the same deals.
#include <chrono>
#include <cstdio>
#include <string>

#include "advisor/chart.hpp"
#include "tools/analyze_cli.hpp"

namespace {

std::string cardText(dw::Card card) {
    static constexpr char values[] = "A23456789TJQK";
    static constexpr char suits[] = "csdh";
    return {values[dw::cardValue(card) - 1], suits[dw::cardSuit(card) - 1]};
}

template <typename F>
void forEveryDeal(F&& f) {
    dw::Card c[5];
    for (c[0] = 1; c[0] <= 48; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 49; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 50; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 51; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 52; ++c[4]) f(c);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    std::string input;
    long deals = 0;
    forEveryDeal([&](const dw::Card* c) {
        for (int i = 0; i < 5; ++i) {
            input += cardText(c[i]);
            input += i < 4 ? ' ' : '\n';
        }
        ++deals;
    });

    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    std::FILE* out = std::fopen("/dev/null", "w");
    if (in == nullptr || out == nullptr) {
        std::perror("analyze_throughput");
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    const int status = dw::tools::runAnalyze(dw::tools::AnalyzeOptions{}, in, out, stderr);
    const double cliSeconds = secondsSince(start);
    std::fclose(in);
    std::fclose(out);

    long rowSum = 0;  // keeps the loop from being optimised away
    start = std::chrono::steady_clock::now();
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

    std::printf("deals:                    %ld (exit status %d)\n", deals, status);
    std::printf("parse, advise and print:  %.3f s, %.0f deals per second\n", cliSeconds, deals / cliSeconds);
    std::printf("advice alone:             %.3f s, %.0f deals per second (row sum %ld)\n", chartSeconds,
                deals / chartSeconds, rowSum);
    return status;
}
