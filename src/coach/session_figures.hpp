#pragma once
// The coach's figures over the hands the learner played: how often he followed the chart,
// what his holds cost against the best ones, and the lines of the chart he misses most.
#include <array>
#include <cstdint>
#include <vector>

#include "coach/appraisal.hpp"
#include "coach/chart_lines.hpp"

namespace dw {

struct LineMisses {
    int misses = 0;         // chart mistakes on hands this line decided
    std::int64_t lost = 0;  // what those holds cost against the best, per coin over drawDenominator
    bool operator==(const LineMisses&) const = default;
};

struct SessionFigures {
    int handsJudged = 0;
    int chartMistakes = 0;
    int majors = 0;
    int minors = 0;
    int bestPlaysCalledWrong = 0;   // chart mistakes that cost nothing
    std::int64_t lost = 0;          // every hold's cost against the best, summed
    std::int64_t chartGaveUp = 0;   // of the deals judged, what the chart's own hold gives up
    std::array<LineMisses, chartLineCount + 1> byLine{};  // by chart line, 1..26

    void add(const PlayAppraisal& play);

    int handsWithoutChartMistake() const { return handsJudged - chartMistakes; }
    // Up to `count` lines with misses: most misses first, then most lost, then in chart order.
    std::vector<int> linesMissedMost(int count) const;
    bool operator==(const SessionFigures&) const = default;
};

}  // namespace dw
