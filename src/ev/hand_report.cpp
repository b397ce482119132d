#include "ev/hand_report.hpp"

#include <algorithm>

#include "ev/chart_hold.hpp"
#include "ev/chart_rows.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/report_text.hpp"
#include "ev/value_grade.hpp"

namespace dw {

namespace {

std::string holdLine(std::string_view label, const DealtCards& cards, HeldSet held, const HoldValue& value) {
    return padded(std::string(label), 7) + holdPattern(held) + "  " + padded(heldCardsText(cards, held), 16) +
           fiveCoinText(value.scaled(), value.scale().denominator) + " coins";
}

std::string costText(const HoldValue& best, const HoldValue& value) {
    return fiveCoinText(best.scaled() - value.scaled(), value.scale().denominator) + " coins";
}

}  // namespace

HoldCounts HandValuer::count(const DealtCards& cards) {
    if (!tables_) tables_ = DrawTables::build(*machine_);
    return countHolds(*tables_, cards);
}

std::array<HeldSet, holdCount> holdsBestFirst(const std::array<HoldValue, holdCount>& values) {
    std::array<HeldSet, holdCount> order{};
    for (int held = 0; held < holdCount; ++held) order[held] = held;
    std::stable_sort(order.begin(), order.end(),
                     [&](HeldSet x, HeldSet y) { return values[x].scaled() > values[y].scaled(); });
    // The best ahead of the holds of its value shown before it.
    const auto best = std::find(order.begin(), order.end(), bestHold(values));
    std::rotate(order.begin(), best, best + 1);
    return order;
}

std::string handValuesReport(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings) {
    const Machine& machine = *settings.machine;
    const auto values = holdValues(counts, settings.schedule, machine.deckSize());
    const auto order = holdsBestFirst(values);
    const HeldSet best = order[0];
    const bool hasChart = machine.hasTrainerChart;
    const ChartHold chart = hasChart ? chartHold(cards) : ChartHold{};
    const std::int64_t denominator = values[best].scale().denominator;
    const bool lined = settings.generatedChart != nullptr;
    const ChartPick decided = lined ? pickHold(*settings.generatedChart, cards) : ChartPick{};

    // The trainer's own machine goes without saying.
    const std::string machineName = machine.hasTrainerChart ? "" : std::string(machine.name) + ", ";
    std::string text = cardsText(cards) + "  " + machineName + "five coins bet, pays " +
                       payScheduleText(settings.schedule) + " per coin (" + payLinesSpan(machine) + ")\n";
    text += "hold   " + padded("cards held", 16) + rightAligned("coins back", 10) + "  " + padded("per coin", 8) +
            "  exact per coin\n";
    for (const HeldSet held : order) {
        const HoldValue& value = values[held];
        std::string line = holdPattern(held) + "  " + padded(heldCardsText(cards, held), 16) +
                           rightAligned(fiveCoinText(value.scaled(), denominator), 10) + "  " +
                           decimalText(value.scaled(), denominator, 6) + "  " +
                           padded(fractionText(value.paid, value.draws()), 15);
        std::string marks;
        if (held == best) marks += "  best";
        if (hasChart && held == chart.held) marks += "  chart";
        if (lined && held == decided.held) marks += "  line";
        if (settings.playerHold && held == *settings.playerHold) marks += "  yours";
        line += marks;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + '\n';
    }
    text += holdLine("best", cards, best, values[best]) + '\n';
    if (hasChart) {
        text += holdLine("chart", cards, chart.held, values[chart.held]) + "  row " + std::to_string(chart.row) +
                " (" + std::string(chartRowName(chart.row)) + "), costs " + costText(values[best], values[chart.held]) +
                '\n';
    }
    if (lined) {
        text += holdLine("line", cards, decided.held, values[decided.held]) + "  line " + std::to_string(decided.line) +
                " (" + chartLineWords(*settings.generatedChart, decided.line) + "), costs " +
                costText(values[best], values[decided.held]) + '\n';
    }
    if (settings.playerHold) {
        const HeldSet yours = *settings.playerHold;
        text += holdLine("yours", cards, yours, values[yours]) + "  costs " + costText(values[best], values[yours]) +
                ", " + std::string(gradeName(gradeOfCost(values[best].scaled() - values[yours].scaled()))) + '\n';
    }
    return text;
}

}  // namespace dw
