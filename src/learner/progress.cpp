#include "learner/progress.hpp"

#include <algorithm>
#include <utility>

#include "coach/chart_lines.hpp"
#include "learner/judged_hands.hpp"
#include "text/utc_time.hpp"

namespace dw {

void ProgressTotals::add(const CountedHand& hand) {
    ++hands;
    if (!hand.wrong) ++right;
    if (!hand.chartMistake) ++withoutChartMistake;
    lostMicros += hand.lostMicros;
    againstBestMicros += hand.againstBestMicros;
}

std::int64_t ProgressTotals::lostPer100Micros() const {
    if (hands == 0) return 0;
    // The whole part and the rest apart: the rest is less than the hands, and a hand's cost
    // is bounded, so neither product comes near 64 bits.
    return lostMicros / hands * 100 + lostMicros % hands * 100 / hands;
}

ProgressBuilder::ProgressBuilder(Teaching teaching, HoldCounter count) : count_(std::move(count)) {
    progress_.teaching = teaching;
}

void ProgressBuilder::addToGroup(Groups& groups, std::string_view key, PlayOrder place, const CountedHand& hand) {
    auto at = groups.find(key);
    if (at == groups.end()) {
        at = groups.emplace(std::string(key), Group{place, {}}).first;
    } else if (place < at->second.first) {
        at->second.first = place;
    }
    at->second.totals.add(hand);
}

void ProgressBuilder::add(const RecordedHand& hand) {
    const PlayOrder place{hand.time, arrivals_++};
    const Teaching teaching = progress_.teaching;
    const bool wrong = judgedWrong(hand, teaching);
    if (hand.kind == HandKind::Review) {
        ++progress_.reviews;
        if (!wrong) ++progress_.reviewsRight;
        return;
    }
    if (!isFirstPlay(hand.kind)) {
        ++progress_.secondLooks;
        return;
    }
    const CountedHand counted{wrong, hand.chartMistake, costAgainstTaughtMicros(hand, teaching, count_),
                              hand.costMicros};
    if (progress_.all.hands == 0) progress_.first = progress_.last = hand.time;
    progress_.first = std::min(progress_.first, hand.time);
    progress_.last = std::max(progress_.last, hand.time);
    progress_.all.add(counted);

    addToGroup(sessions_, hand.session, place, counted);
    addToGroup(weeks_, isoWeekText(hand.time), place, counted);

    Line& line = lines_[static_cast<std::size_t>(hand.chartLine())];
    line.figures.line = hand.chartLine();
    ++line.figures.hands;
    if (wrong) {
        if (line.figures.misses == 0 || line.example < place) {
            line.example = place;
            line.figures.example = hand;
        }
        ++line.figures.misses;
        line.figures.lostMicros += counted.lostMicros;
        line.figures.againstBestMicros += counted.againstBestMicros;
    }
}

Progress ProgressBuilder::result() const {
    Progress progress = progress_;
    // Sessions and weeks in the order of their first hands.
    const auto inOrder = [](const Groups& groups) {
        std::vector<std::pair<std::string, Group>> ordered(groups.begin(), groups.end());
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
        return ordered;
    };
    for (const auto& [session, group] : inOrder(sessions_)) {
        progress.sessions.push_back({session, group.first.time, group.totals});
    }
    for (const auto& [week, group] : inOrder(weeks_)) progress.weeks.push_back({week, group.totals});

    for (const Line& line : lines_) {
        if (line.figures.misses > 0) progress.linesMissedMost.push_back(line.figures);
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

Progress progressOf(const std::vector<RecordedHand>& hands, Teaching teaching, const HoldCounter& count) {
    ProgressBuilder builder(teaching, count);
    for (const RecordedHand& hand : hands) builder.add(hand);
    return builder.result();
}

}  // namespace dw
