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

int chooseNamedLine(const std::vector<int>& named, const RandomSource& random) {
    if (named.empty()) return 0;
    const auto pick = static_cast<std::size_t>(std::floor(random() * static_cast<double>(named.size())));
    return named[std::min(pick, named.size() - 1)];
}

int chooseDrillLine(const std::vector<int>& lines, const RandomSource& random) {
    if (lines.empty()) return 0;
    if (random() * drillShareDenominator >= drillShareNumerator) return 0;
    return chooseNamedLine(lines, random);
}

std::optional<std::vector<int>> parseDrillLines(std::string_view text, std::string& error) {
    std::vector<int> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string_view part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        int line = 0;
        const bool digits = !part.empty() && part.size() <= 2 && part.find_first_not_of("0123456789") == std::string_view::npos;
        if (digits) line = std::stoi(std::string(part));
        if (!digits || line < 1 || line > chartLineCount) {
            error = "the lines of the chart are numbered 1 to " + std::to_string(chartLineCount) + ": \"" +
                    std::string(part) + "\"";
            return std::nullopt;
        }
        if (std::find(lines.begin(), lines.end(), line) != lines.end()) {
            error = "line " + std::to_string(line) + " is named twice";
            return std::nullopt;
        }
        lines.push_back(line);
        if (comma == std::string_view::npos) return lines;
        start = comma + 1;
    }
}

}  // namespace dw
