#pragma once
// The learner's progress from the player's record, by what is taught: hands played, how many
// without a mistake, and coins lost against the hold taught (the chart's, or the best), over
// the whole record, per session and per week; and the chart lines the player misses most,
// each with its latest miss for an example. Only first plays count (fresh, drilled and
// own-cards hands), as in the game's figures: a try-again or a replay is a second look, and
// reviews of past mistakes are counted apart.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "coach/appraisal.hpp"
#include "coach/chart_lines.hpp"
#include "learner/play_order.hpp"
#include "learner/record_format.hpp"

namespace dw {

inline constexpr int progressLinesShown = 5;

// One counted hand as the figures weigh it.
struct CountedHand {
    bool wrong = false;                  // by what is taught
    bool chartMistake = false;           // the chart's verdict, whatever is taught
    std::int64_t lostMicros = 0;         // against the hold taught
    std::int64_t againstBestMicros = 0;  // against the best, as recorded
};

struct ProgressTotals {
    int hands = 0;
    int right = 0;                 // without a mistake, by what is taught
    int withoutChartMistake = 0;   // whatever is taught
    std::int64_t lostMicros = 0;   // against the hold taught, summed
    std::int64_t againstBestMicros = 0;  // against the best play, summed
    void add(const CountedHand& hand);
    // Coins lost per 100 hands in millionths of a coin, rounded down; exact, and without a
    // product that could leave 64 bits however many hands there are.
    std::int64_t lostPer100Micros() const;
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
    int misses = 0;                // mistakes among them, by what is taught
    std::int64_t lostMicros = 0;   // what those misses cost against the hold taught
    std::int64_t againstBestMicros = 0;  // and against the best
    RecordedHand example;          // the latest miss
    bool operator==(const MissedLine&) const = default;
};

struct Progress {
    Teaching teaching = Teaching::Chart;  // what the figures count against
    ProgressTotals all;
    int secondLooks = 0;           // try-agains and replays: recorded, not counted
    int reviews = 0;               // past mistakes dealt again: recorded, counted apart
    int reviewsRight = 0;
    std::int64_t first = 0;        // the times of the first and the last hand counted
    std::int64_t last = 0;
    std::vector<SessionProgress> sessions;  // by their first hand
    std::vector<WeekProgress> weeks;        // in order
    std::vector<MissedLine> linesMissedMost;  // most misses first, then most lost, then chart order
    bool operator==(const Progress&) const = default;
};

// The figures of hands that come in any order (as the record's files are read), the same as
// if they had come in the order they were played: by time, and hands of one time in the
// order they came. Holds the totals of each session and each week, never the hands, so its
// memory grows with the sessions played and not with the hands.
class ProgressBuilder {
public:
    // count gives the values a chart mistake is weighed by against the chart's hold, where
    // the chart is taught and its hold is not the best.
    ProgressBuilder(Teaching teaching, HoldCounter count);
    void add(const RecordedHand& hand);
    Progress result() const;

private:
    struct Group {
        PlayOrder first;  // of its first hand
        ProgressTotals totals;
    };
    struct Line {
        MissedLine figures;
        PlayOrder example;  // of its latest miss
    };

    using Groups = std::map<std::string, Group, std::less<>>;
    static void addToGroup(Groups& groups, std::string_view key, PlayOrder place, const CountedHand& hand);

    HoldCounter count_;
    std::int64_t arrivals_ = 0;
    Progress progress_;
    Groups sessions_;
    Groups weeks_;
    std::array<Line, chartLineCount + 1> lines_{};
};

// The hands in any order, judged by what is taught.
Progress progressOf(const std::vector<RecordedHand>& hands, Teaching teaching, const HoldCounter& count);

}  // namespace dw
