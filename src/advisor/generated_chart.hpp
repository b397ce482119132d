#pragma once
// A chart made for a machine from the exact values: an ordered list of lines, each a
// condition on the kind of a hold. On a deal, the first line that some hold of the hand meets
// decides, and of its holds the one with the highest cards is kept (of two with the same
// ranks, the one with fewer thrown-away cards of its suits). The last line draws five, which
// every hand can do, so every hand is decided.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advisor/hold_kind.hpp"
#include "advisor/kind_condition.hpp"

namespace dw {

// No chart a player could learn is longer; the runners count on it.
inline constexpr std::size_t maxChartLines = 64;

struct GeneratedChart {
    KindRules rules;
    std::vector<KindCondition> lines;
    bool operator==(const GeneratedChart&) const = default;
};

struct ChartPick {
    int held = 0;  // bit i set when cards[i] is held
    int line = 0;  // 1..the chart's length
};

// How a player reads a generated chart, for the head of one.
std::string_view chartReadingNote();

ChartPick pickHold(const GeneratedChart& chart, const std::array<Card, 5>& cards);

// Line 1..size in words; "" for any other number.
std::string chartLineWords(const GeneratedChart& chart, int line);

// One condition a line, as conditionCode writes it, for storing a chart as text.
std::string chartText(const GeneratedChart& chart);
// The chart stored by chartText, for a machine of these rules; nothing when a line is no
// condition, the last line does not draw five, or there are more than maxChartLines.
std::optional<GeneratedChart> parseChartText(const std::string& text, const KindRules& rules);

}  // namespace dw
