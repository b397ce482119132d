#include "coach/session_figures.hpp"

#include <algorithm>

namespace dw {

void SessionFigures::add(const PlayAppraisal& play, PlayCount count) {
    switch (count) {
        case PlayCount::SecondLook: ++secondLooks; return;
        case PlayCount::Review:
            ++reviews;
            if (!play.wrong()) ++reviewsRight;
            return;
        case PlayCount::FirstPlay: break;
    }
    ++handsJudged;
    const std::int64_t cost = play.costAgainstTaught();
    lost += cost;
    chartGivesUp += play.deal.chartGivesUp();
    if (play.yours.worth == play.deal.chart.worth) lostKeepingTheChart += cost;
    if (!play.wrong()) return;
    ++mistakes;
    switch (play.grade()) {
        case ValueGrade::BestPlay: ++freeMistakes; break;
        case ValueGrade::Minor: ++minors; break;
        case ValueGrade::Major: ++majors; break;
    }
    LineMisses& line = byLine[static_cast<std::size_t>(chartLineOfRow(play.deal.chartRow))];
    ++line.misses;
    line.lost += cost;
    line.latestRow = play.deal.chartRow;
}

std::vector<int> SessionFigures::linesMissedMost(int count) const {
    std::vector<int> missed;
    for (int line = 1; line <= chartLineCount; ++line) {
        if (byLine[static_cast<std::size_t>(line)].misses > 0) missed.push_back(line);
    }
    std::stable_sort(missed.begin(), missed.end(), [this](int x, int y) {
        const LineMisses& a = byLine[static_cast<std::size_t>(x)];
        const LineMisses& b = byLine[static_cast<std::size_t>(y)];
        if (a.misses != b.misses) return a.misses > b.misses;
        return a.lost > b.lost;
    });
    if (static_cast<int>(missed.size()) > count) missed.resize(static_cast<std::size_t>(count));
    return missed;
}

}  // namespace dw
