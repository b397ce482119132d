#pragma once
// A generated chart run fast enough for millions of hands a second: the answer of pickHold,
// found by classifying only the holds that could still beat the best line found so far. A
// hold's family (a pair, four to a flush, ...) costs a few bit operations over the hand's
// subsets, and most families have no line above the one that already decides.
#include <array>
#include <string>
#include <vector>

#include "advisor/generated_chart.hpp"

namespace dw {

class ChartRunner {
public:
    explicit ChartRunner(GeneratedChart chart);

    // What pickHold(chart, cards) answers.
    ChartPick pick(const std::array<Card, 5>& cards) const;

    const GeneratedChart& chart() const { return chart_; }
    // Line 1..size in words, as chartLineWords gives them, made once.
    const std::string& lineWords(int line) const;

private:
    static constexpr int noLine = 255;
    GeneratedChart chart_;
    std::vector<std::string> words_;
    // By family and cards held: the lines of that family, first to last.
    std::array<std::array<std::vector<std::uint8_t>, 6>, kindFamilyCount> linesOf_;
    // By the family HandHolds::roughFamily gives: the first line a hold of it can meet.
    std::array<std::array<std::uint8_t, 6>, kindFamilyCount> firstLine_{};
};

}  // namespace dw
