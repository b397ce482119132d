#pragma once
// How the learner has done on each line of the chart: his first plays of hands the line
// decided, how many the chart found right, and what his latest misses on it cost. The drill
// reads it to find his weak lines, and shows it beside a drilled hand.
#include <array>
#include <cstdint>

#include "coach/chart_lines.hpp"
#include "learner/record_format.hpp"

namespace dw {

// A line counts as weak while one of its latest hands was a costly miss: so it drops out
// once the learner has played this many of its hands right in a row.
inline constexpr int recentHandsWeighed = 10;

struct LineTally {
    int hands = 0;  // first plays this line decided
    int right = 0;  // of those, without a chart mistake
    // What each of the latest hands lost on a chart mistake (micro-coins; 0 when right), a ring.
    std::array<std::int64_t, recentHandsWeighed> recentLost{};
    int recentNext = 0;

    std::int64_t recentLostSum() const;
    bool operator==(const LineTally&) const = default;
};

struct LearnerTally {
    std::array<LineTally, chartLineCount + 1> lines{};  // by chart line, 1..26

    // Try-agains and replays are second looks at a hand, and are left out.
    void add(const RecordedHand& hand);
    bool operator==(const LearnerTally&) const = default;
};

}  // namespace dw
