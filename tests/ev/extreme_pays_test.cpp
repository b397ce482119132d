// The whole-game report for the largest and smallest pay tables --pay accepts: every figure
// it prints is checked against the analysis' own counts, summed in two 64-bit halves and
// divided in long double, so that a product that left 64 bits on the way shows as a wrong
// figure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ev/game_report.hpp"
#include "ev/shared_tables.hpp"
#include "support/text_lines.hpp"

namespace dw::test {
namespace {

// A count of up to 128 bits in two halves: what the report sums must be checked not to
// have left 64 bits, so the check itself cannot be held to 64.
struct WideCount {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    void addProduct(std::uint64_t a, std::uint64_t b) {
        // From halves of 32 bits, whose products 64 bits hold.
        constexpr std::uint64_t lowHalf = 0xFFFFFFFF;
        const std::uint64_t lowLow = (a & lowHalf) * (b & lowHalf);
        const std::uint64_t lowHigh = (a & lowHalf) * (b >> 32);
        const std::uint64_t highLow = (a >> 32) * (b & lowHalf);
        const std::uint64_t middle = (lowLow >> 32) + (lowHigh & lowHalf) + (highLow & lowHalf);
        const std::uint64_t productLow = (middle << 32) | (lowLow & lowHalf);
        const std::uint64_t productHigh = (a >> 32) * (b >> 32) + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
        low += productLow;
        high += productHigh + (low < productLow ? 1 : 0);
    }
    bool operator==(const WideCount&) const = default;
    bool operator==(std::int64_t value) const {
        return value >= 0 && high == 0 && low == static_cast<std::uint64_t>(value);
    }
    long double value() const { return std::ldexp(static_cast<long double>(high), 64) + static_cast<long double>(low); }
};

constexpr long double coinsBet = 5;

// What the lines of a strategy pay, from its final hands and the pay of each.
WideCount paidByLines(const StrategyTotals& totals, const PaySchedule& schedule) {
    WideCount paid;
    for (int line = 0; line < payLineCount; ++line) {
        paid.addProduct(static_cast<std::uint64_t>(totals.lines[line]),
                        static_cast<std::uint64_t>(schedule.pay(static_cast<PayLine>(line))));
    }
    return paid;
}

WideCount linesTotal(const StrategyTotals& totals) {
    WideCount total;
    for (const std::int64_t count : totals.lines) total.addProduct(static_cast<std::uint64_t>(count), 1);
    return total;
}

// A printed decimal of `places` digits is within half a unit of its last digit of the exact
// figure (and of what a long double can tell apart at that size).
void expectPrinted(const std::string& printed, long double exact, int places, const std::string& what) {
    SCOPED_TRACE(what + ": " + printed);
    ASSERT_TRUE(std::regex_match(printed, std::regex("-?[0-9]+\\.[0-9]{" + std::to_string(places) + "}")));
    const long double value = std::stold(printed);
    const long double tolerance = 0.5L * std::pow(10.0L, -places) + std::fabs(exact) * 1e-15L;
    EXPECT_LE(std::fabs(value - exact), tolerance) << "exact " << static_cast<double>(exact);
}

struct ReturnLine {
    std::string paid, denominator, ratio, percent;
};

ReturnLine returnLine(const std::vector<std::string>& lines, const std::string& label) {
    const std::regex pattern("^  " + label + " +([0-9-]+) / ([0-9]+) = ([0-9.-]+)  \\(([0-9.-]+) %\\)$");
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_match(line, match, pattern)) return {match[1], match[2], match[3], match[4]};
    }
    ADD_FAILURE() << "no return line for " << label;
    return {};
}

// The check's own count, where it matters: past 64 bits and across the carry.
TEST(ExtremePays, TheWideCountIsExactPastSixtyFourBits) {
    WideCount largest;
    largest.addProduct(UINT64_MAX, UINT64_MAX);  // (2^64 - 1)^2 = 2^128 - 2^65 + 1
    EXPECT_EQ(largest.high, UINT64_MAX - 1);
    EXPECT_EQ(largest.low, 1u);
    WideCount carried;
    carried.addProduct(UINT64_MAX, 1);
    carried.addProduct(1, 1);
    EXPECT_EQ(carried.high, 1u);
    EXPECT_EQ(carried.low, 0u);
    WideCount small;
    small.addProduct(19933230517200, 5);
    EXPECT_TRUE(small == std::int64_t{99666152586000});
    EXPECT_EQ(small.value(), 99666152586000.0L);
}

TEST(ExtremePays, EveryFigureOfTheReportIsExact) {
    const char* cases[] = {
        "100000,100000,100000,100000,100000,100000,100000,100000,100000",  // all at the limit
        "100000,50,25,9,6,4,3,2,1",                                         // one at the limit
        "0,0,0,0,0,0,0,0,100000",
        "4000,4000,4000,4000,4000,4000,4000,4000,4000",
        "1,1,1,1,1,1,1,1,1",
        "0,0,0,0,0,0,0,0,0",
    };
    for (const char* pays : cases) {
        SCOPED_TRACE(pays);
        std::string error;
        const auto schedule = parsePaySchedule(pays, error);
        ASSERT_TRUE(schedule.has_value()) << error;
        const GameAnalysis game = analyseGame(sharedTables(), *schedule);
        WideCount denominator;
        denominator.addProduct(static_cast<std::uint64_t>(game.deals), static_cast<std::uint64_t>(drawDenominator));

        // The sums themselves: every draw counted once, and paid what its final hand pays.
        EXPECT_TRUE(linesTotal(game.best) == denominator);
        EXPECT_TRUE(linesTotal(game.chart) == denominator);
        EXPECT_TRUE(paidByLines(game.best, *schedule) == game.best.paid);
        EXPECT_TRUE(paidByLines(game.chart, *schedule) == game.chart.paid);
        EXPECT_GE(game.best.paid, game.chart.paid);

        const std::string report = gameReport(game);
        const auto lines = linesOf(report);
        const long double shared = denominator.value();
        const struct {
            const char* label;
            std::int64_t paid;
        } returns[] = {{"best play", game.best.paid},
                       {"chart", game.chart.paid},
                       {"difference", game.best.paid - game.chart.paid}};
        for (const auto& r : returns) {
            const ReturnLine line = returnLine(lines, r.label);
            EXPECT_EQ(line.paid, std::to_string(r.paid)) << r.label;
            EXPECT_EQ(line.denominator, std::to_string(game.deals * drawDenominator)) << r.label;
            const long double ratio = static_cast<long double>(r.paid) / shared;
            expectPrinted(line.ratio, ratio, 12, std::string(r.label) + " per coin");
            expectPrinted(line.percent, 100 * ratio, 4, std::string(r.label) + " per cent");
        }

        const std::regex givesUp("^  the chart gives up ([0-9.-]+) coins per 1000 hands of five coins$");
        const std::regex rowLine("^ {0,2}([0-9]{1,2})  .* +([0-9]+) +([0-9]+) +([0-9.-]+) +([0-9.-]+)$");
        int rowsSeen = 0;
        for (const std::string& line : lines) {
            std::smatch match;
            if (std::regex_match(line, match, givesUp)) {
                const long double lost = static_cast<long double>(game.best.paid - game.chart.paid);
                expectPrinted(match[1], lost * coinsBet * 1000 / shared, 6, "lost per 1000 hands");
            } else if (std::regex_match(line, match, rowLine)) {
                const RowSummary& row = game.rows[static_cast<std::size_t>(std::stoi(match[1]))];
                EXPECT_EQ(match[2], std::to_string(row.deals));
                EXPECT_EQ(match[3], std::to_string(row.differing));
                const long double lost = static_cast<long double>(row.lost) * coinsBet;
                expectPrinted(match[4], lost / (static_cast<long double>(row.deals) * drawDenominator), 6,
                              line + ": lost per hand");
                expectPrinted(match[5], lost * 1000 / shared, 6, line + ": per 1000 hands");
                ++rowsSeen;
            }
        }
        EXPECT_EQ(rowsSeen, chartRowCount);
    }
}

}  // namespace
}  // namespace dw::test
