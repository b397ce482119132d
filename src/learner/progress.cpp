#include "learner/progress.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "coach/chart_lines.hpp"
#include "text/utc_time.hpp"

namespace dw {

void ProgressTotals::add(const RecordedHand& hand) {
    ++hands;
    if (!hand.chartMistake) ++right;
    lostMicros += hand.costMicros;
}

Progress progressOf(const std::vector<RecordedHand>& hands) {
    Progress progress;
    std::map<std::string, std::size_t> sessionAt;
    std::array<MissedLine, chartLineCount + 1> lines{};
    for (const RecordedHand& hand : hands) {
        if (!isFirstPlay(hand.kind)) {
            ++progress.secondLooks;
            continue;
        }
        if (progress.all.hands == 0) progress.first = hand.time;
        progress.last = std::max(progress.last, hand.time);
        progress.all.add(hand);

        const auto [at, added] = sessionAt.try_emplace(hand.session, progress.sessions.size());
        if (added) progress.sessions.push_back({hand.session, hand.time, {}});
        progress.sessions[at->second].totals.add(hand);

        const std::string week = isoWeekText(hand.time);
        if (progress.weeks.empty() || progress.weeks.back().week != week) {
            // The hands are in time order, so a week seen before is the last one.
            progress.weeks.push_back({week, {}});
        }
        progress.weeks.back().totals.add(hand);

        MissedLine& line = lines[static_cast<std::size_t>(hand.chartLine())];
        line.line = hand.chartLine();
        ++line.hands;
        if (hand.chartMistake) {
            ++line.misses;
            line.lostMicros += hand.costMicros;
            line.example = hand;
        }
    }
    for (const MissedLine& line : lines) {
        if (line.misses > 0) progress.linesMissedMost.push_back(line);
    }
    std::stable_sort(progress.linesMissedMost.begin(), progress.linesMissedMost.end(),
                     [](const MissedLine& a, const MissedLine& b) {
                         if (a.misses != b.misses) return a.misses > b.misses;
                         return a.lostMicros > b.lostMicros;
                     });
    if (progress.linesMissedMost.size() > static_cast<std::size_t>(progressLinesShown)) {
        progress.linesMissedMost.resize(progressLinesShown);
    }
    return progress;
}

}  // namespace dw
