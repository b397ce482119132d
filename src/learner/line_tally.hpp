#pragma once
// How the learner has done on each line of the chart: the player's first plays of hands the
// line decided, how many were right by what is taught, and what the latest misses on it cost
// against the best. The drill reads it to find the player's weak lines, and shows it beside a
// drilled hand.
#include <array>
#include <cstdint>

#include "coach/chart_lines.hpp"
#include "coach/teaching.hpp"
#include "learner/play_order.hpp"
#include "learner/record_format.hpp"

namespace dw {

// A line counts as weak while one of its latest hands was a costly miss: so it drops out
// once the learner has played this many of its hands right in a row.
inline constexpr int recentHandsWeighed = 10;

struct LineTally {
    int hands = 0;  // first plays this line decided
    int right = 0;  // of those, without a mistake
    // What each of the latest hands lost against the best on a mistake (micro-coins; 0 when
    // right), a ring.
    std::array<std::int64_t, recentHandsWeighed> recentLost{};
    int recentNext = 0;

    std::int64_t recentLostSum() const;
    bool operator==(const LineTally&) const = default;
};

struct LearnerTally {
    Teaching teaching = Teaching::Chart;  // what a miss is: a chart mistake, or any cost
    std::array<LineTally, chartLineCount + 1> lines{};  // by chart line, 1..26

    // Try-agains, replays and reviews are second looks at a hand, and are left out.
    void add(const RecordedHand& hand);
    bool operator==(const LearnerTally&) const = default;
};

// The tally of hands that come in any order (as the record's files are read), the same as if
// they had been added in the order they were played: by time, and hands of one time in the
// order they came. Keeps only the latest hands of each line, so its memory stays flat.
class RecordTally {
public:
    explicit RecordTally(Teaching teaching = Teaching::Chart) : teaching_(teaching) {}
    void add(const RecordedHand& hand);
    LearnerTally result() const;

private:
    struct Recent {
        PlayOrder order;
        std::int64_t lost = 0;
        bool before(const Recent& other) const { return order < other.order; }
    };
    struct Line {
        int hands = 0;
        int right = 0;
        std::array<Recent, recentHandsWeighed> latest{};  // the first `kept`, in no order
        int kept = 0;
    };

    Teaching teaching_;
    std::int64_t arrivals_ = 0;
    std::array<Line, chartLineCount + 1> lines_{};
};

}  // namespace dw
