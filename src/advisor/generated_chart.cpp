#include "advisor/generated_chart.hpp"

#include <sstream>

#include "advisor/kind_words.hpp"

namespace dw {

std::string_view chartReadingNote() {
    return "Go down the chart and keep the first line your five cards hold. Where a line fits the hand in "
           "more than one way, keep the highest cards; of two holds of the same ranks, the one with fewer "
           "thrown-away cards of its suit.";
}

ChartPick pickHold(const GeneratedChart& chart, const std::array<Card, 5>& cards) {
    const int lineCount = static_cast<int>(chart.lines.size());
    ChartPick pick{0, lineCount};
    std::uint32_t pickHeight = 0;
    const HandHolds holds(chart.rules, cards);
    for (int held = 0; held < 32; ++held) {
        const HoldKind kind = holds.kindOf(held);
        // Only a line above the one found so far, or that one, can change the pick.
        for (int line = 0; line < pick.line; ++line) {
            if (!conditionHolds(chart.lines[static_cast<std::size_t>(line)], kind)) continue;
            const std::uint32_t height = holds.height(held);
            if (line + 1 < pick.line || height > pickHeight) {
                pick = {held, line + 1};
                pickHeight = height;
            }
            break;
        }
    }
    return pick;
}

std::string chartLineWords(const GeneratedChart& chart, int line) {
    if (line < 1 || line > static_cast<int>(chart.lines.size())) return "";
    return conditionWords(chart.lines[static_cast<std::size_t>(line - 1)], chart.rules);
}

std::string chartText(const GeneratedChart& chart) {
    std::string text;
    for (const KindCondition& line : chart.lines) text += conditionCode(line) + '\n';
    return text;
}

std::optional<GeneratedChart> parseChartText(const std::string& text, const KindRules& rules) {
    GeneratedChart chart;
    chart.rules = rules;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        KindCondition condition;
        if (!parseCondition(line, condition)) return std::nullopt;
        chart.lines.push_back(condition);
    }
    if (chart.lines.empty() || chart.lines.size() > maxChartLines || chart.lines.back().family != KindFamily::DrawFive) {
        return std::nullopt;
    }
    return chart;
}

}  // namespace dw
