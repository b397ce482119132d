#pragma once
// What --chart prints: the chart line by line in words, how often each line decides a deal and
// what it costs against perfect play there, the return of the chart beside perfect play's, and
// the deals where the chart gives up most; as text for people or as one JSON object.
#include <string>

#include "advisor/generated_chart.hpp"
#include "charts/chart_measure.hpp"
#include "charts/deal_table.hpp"

namespace dw {

std::string chartReport(const MachineDeals& machine, const GeneratedChart& chart, const ChartMeasure& measure);

// One object and its line end: machine (name, pays), deals, denominator, reading, gaps,
// lines (line, words, condition, deals, differing, lost, lostPerHand, lostPerThousandHands), best
// and chart (paid, exact, decimal, percent), unsettledTies, costliest (cards, deals, line,
// chart, best, lost, loses) and version, the version of the format given. paid and lost are
// pay per coin over the denominator, summed over every deal; a costly deal's lost is the exact
// pay per coin it gives up, its loses the coins of the five-coin bet.
std::string chartReportJson(const MachineDeals& machine, const GeneratedChart& chart, const ChartMeasure& measure,
                            int version);

}  // namespace dw
