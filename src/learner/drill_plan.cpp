#include "learner/drill_plan.hpp"

#include <algorithm>
#include <cmath>

namespace dw {

std::vector<int> weakLines(const LearnerTally& tally) {
    std::vector<int> lines;
    for (int line = 1; line <= chartLineCount; ++line) {
        if (tally.lines[static_cast<std::size_t>(line)].recentLostSum() > 0) lines.push_back(line);
    }
    std::stable_sort(lines.begin(), lines.end(), [&tally](int a, int b) {
        return tally.lines[static_cast<std::size_t>(a)].recentLostSum() >
               tally.lines[static_cast<std::size_t>(b)].recentLostSum();
    });
    if (lines.size() > static_cast<std::size_t>(drillLinesAtMost)) lines.resize(drillLinesAtMost);
    return lines;
}

std::vector<int> drillLines(const LearnerTally& tally, const std::vector<int>& generalLines) {
    std::vector<int> weak = weakLines(tally);
    return weak.empty() ? generalLines : weak;
}

int chooseDrillLine(const std::vector<int>& lines, const RandomSource& random) {
    if (lines.empty()) return 0;
    if (random() * drillShareDenominator >= drillShareNumerator) return 0;
    const auto pick = static_cast<std::size_t>(std::floor(random() * static_cast<double>(lines.size())));
    return lines[std::min(pick, lines.size() - 1)];
}

}  // namespace dw
