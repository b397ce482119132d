#pragma once
// The coach's figures over the hands the learner played: how often the player's holds were
// right by what is taught, what they cost against the hold taught, and the lines of the chart
// the player misses most. They count the same hands as the learner's progress: first plays
// (fresh, drilled and the player's own cards); second looks at a hand (a try-again, a
// replay) and reviews of past mistakes are counted apart.
#include <array>
#include <cstdint>
#include <vector>

#include "coach/appraisal.hpp"
#include "coach/chart_lines.hpp"

namespace dw {

struct LineMisses {
    int misses = 0;         // wrong holds on hands this line decided
    std::int64_t lost = 0;  // what those holds cost against the hold taught, per coin over drawDenominator
    int latestRow = 0;      // the row of the latest miss, whose clause names the line
    bool operator==(const LineMisses&) const = default;
};

// How a judged hand counts.
enum class PlayCount { FirstPlay, SecondLook, Review };

struct SessionFigures {
    Teaching teaching = Teaching::Chart;
    int handsJudged = 0;   // first plays
    int secondLooks = 0;   // try-agains and replays: judged, not counted
    int reviews = 0;       // reviews of past mistakes: counted apart
    int reviewsRight = 0;
    // Of the first plays: the wrong ones, and how dear they were against the hold taught.
    // Every mistake is major, minor or free of cost (wrong by the chart, yet worth as much as its hold).
    int mistakes = 0;
    int majors = 0;
    int minors = 0;
    int freeMistakes = 0;
    std::int64_t lost = 0;  // against the hold taught, summed
    // Teaching the chart: what the chart's own hold gives up against the best on these deals,
    // a note on the chart that no play of the learner's changes.
    std::int64_t chartGivesUp = 0;
    // Teaching exact play: the part of `lost` on holds worth just what the chart's is.
    std::int64_t lostKeepingTheChart = 0;
    std::array<LineMisses, chartLineCount + 1> byLine{};  // by chart line, 1..26

    void add(const PlayAppraisal& play, PlayCount count = PlayCount::FirstPlay);

    int handsWithoutMistake() const { return handsJudged - mistakes; }
    // Up to `count` lines with misses: most misses first, then most lost, then in chart order.
    std::vector<int> linesMissedMost(int count) const;
    bool operator==(const SessionFigures&) const = default;
};

}  // namespace dw
