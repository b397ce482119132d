#pragma once
// The learner's progress from his record: hands played, how many without a chart mistake,
// and coins lost against the best play, over the whole record, per session and per week; and
// the chart lines he misses most, each with its latest miss for an example. Only first plays
// count (fresh, drilled and own-cards hands): a try-again or a replay is a second look.
#include <cstdint>
#include <string>
#include <vector>

#include "learner/record_format.hpp"

namespace dw {

inline constexpr int progressLinesShown = 5;

struct ProgressTotals {
    int hands = 0;
    int right = 0;                 // without a chart mistake
    std::int64_t lostMicros = 0;   // against the best play, summed
    void add(const RecordedHand& hand);
    bool operator==(const ProgressTotals&) const = default;
};

struct SessionProgress {
    std::string session;
    std::int64_t start = 0;  // the time of its first hand
    ProgressTotals totals;
    bool operator==(const SessionProgress&) const = default;
};

struct WeekProgress {
    std::string week;  // "2025-W09"
    ProgressTotals totals;
    bool operator==(const WeekProgress&) const = default;
};

struct MissedLine {
    int line = 0;
    int hands = 0;                 // first plays the line decided
    int misses = 0;                // chart mistakes among them
    std::int64_t lostMicros = 0;   // what those misses cost against the best play
    RecordedHand example;          // the latest miss
    bool operator==(const MissedLine&) const = default;
};

struct Progress {
    ProgressTotals all;
    int secondLooks = 0;           // try-agains and replays: recorded, not counted
    std::int64_t first = 0;        // the times of the first and the last hand counted
    std::int64_t last = 0;
    std::vector<SessionProgress> sessions;  // by their first hand
    std::vector<WeekProgress> weeks;        // in order
    std::vector<MissedLine> linesMissedMost;  // most misses first, then most lost, then chart order
    bool operator==(const Progress&) const = default;
};

// The hands in the order they were played (as the record is read).
Progress progressOf(const std::vector<RecordedHand>& hands);

}  // namespace dw
