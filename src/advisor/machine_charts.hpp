#pragma once
// The charts made for the named machines, kept as the text chartText writes, so that the game
// and the analyzer have them at once: making one takes a second or two on four cores. The
// tests make each again from the exact values and compare.
#include "advisor/chart_runner.hpp"
#include "advisor/generated_chart.hpp"

namespace dw {

// 9/6 jacks or better, the machine of the instructions' chart.
const GeneratedChart& jacksOrBetterChart();

// The same, ready to run on hand after hand.
const ChartRunner& jacksOrBetterRunner();

// The stored text of that chart.
std::string_view jacksOrBetterChartText();

}  // namespace dw
