#pragma once
// Finds the chart: an ordered list of at most so many lines, drawing five last, that gives up
// the least against perfect play over every deal of the table.
#include <cstdint>
#include <vector>

#include "charts/deal_table.hpp"

namespace dw {

// What a line must buy to be listed, as a share of the coins bet: 0.0001 %. A line that buys
// less is not worth a learner's attention.
inline constexpr double minimumLineWorth = 1e-6;

struct SearchSettings {
    int maxLines = 40;
    int threads = 0;
};

// The conditions of the lines in order; the last is drawing five.
std::vector<int> searchChart(const DealTable& table, const SearchSettings& settings);

// The same chart with each line put in the simplest words that decide every deal as it did:
// "A pair" for a line of pairs that only the low pairs reach, no penalty where none changes
// a hold. Lines that decide no deal are dropped.
std::vector<int> simplestEquivalents(const DealTable& table, std::vector<int> lines);

// How many tests a condition makes; fewer reads more simply.
int conditionComplexity(const KindCondition& condition, const KindRules& rules);

// What the chart pays over every deal of the table, over deals x the table's denominator.
std::int64_t chartPaid(const DealTable& table, const std::vector<int>& lines);
std::int64_t bestPaid(const DealTable& table);

}  // namespace dw
