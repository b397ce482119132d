#include "charts/chart_report.hpp"

#include "advisor/kind_words.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/report_text.hpp"
#include "text/json.hpp"

namespace dw {

namespace {

constexpr int coinsBet = 5;
constexpr int returnPlaces = 12;

std::string paysText(const MachineDeals& machine) {
    std::string text;
    for (const int pay : machine.pays) text += (text.empty() ? "" : ",") + std::to_string(pay);
    return text;
}

// Coins of the five-coin bet: pay per coin over the measure's denominator, summed over `deals`
// deals, per `hands` hands.
std::string coins(const ChartMeasure& m, std::int64_t perCoin, std::int64_t deals, std::int64_t hands) {
    if (deals == 0) return "-";
    return scaledDecimalText(perCoin, coinsBet * hands, deals * m.denominator, 6);
}

std::string percentOfDeals(const ChartMeasure& m, std::int64_t deals) {
    return scaledDecimalText(deals, 100, m.deals, 4);
}

std::string returnLine(std::string_view label, std::int64_t paid, std::int64_t total) {
    return "  " + padded(std::string(label), 14) + std::to_string(paid) + " / " + std::to_string(total) + " = " +
           decimalText(paid, total, returnPlaces) + "  (" + scaledDecimalText(paid, 100, total, 4) + " %)\n";
}

std::string holdsText(const DealtCards& cards, int held) { return heldCardsText(cards, held); }

}  // namespace

std::string chartReport(const MachineDeals& machine, const GeneratedChart& chart, const ChartMeasure& m) {
    std::string text = "the chart of " + machine.name + " (pays " + paysText(machine) +
                       " per coin), made from the exact value of every hold of all " + std::to_string(m.deals) +
                       " deals\n\n";
    text += std::string(chartReadingNote()) + "\n\n";
    text += "line     deals    of all   worse    loses a hand  per 1000 hands  hold\n";
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const ChartLineFigures& line = m.lines[i];
        text += rightAligned(std::to_string(i + 1), 4) + rightAligned(std::to_string(line.deals), 10) +
                rightAligned(percentOfDeals(m, line.deals) + " %", 10) + rightAligned(std::to_string(line.differing), 8) +
                rightAligned(coins(m, line.lost, line.deals, 1), 16) + rightAligned(coins(m, line.lost, m.deals, 1000), 16) +
                "  " + chartLineWords(chart, static_cast<int>(i + 1)) + '\n';
    }
    text += "\nof all: the share of the deals the line decides; worse: the deals where its hold is worth less than "
            "the best; loses: coins of the five-coin bet given up against perfect play, on a hand the line "
            "decides and over every 1000 hands played.\n";
    text += gapsNote() + "\n";

    text += "\nreturn per coin bet, over every deal and draw\n";
    text += returnLine("perfect play", m.bestPaid, m.total());
    text += returnLine("this chart", m.chartPaid, m.total());
    text += returnLine("difference", m.bestPaid - m.chartPaid, m.total());
    text += "  the chart gives up " + coins(m, m.bestPaid - m.chartPaid, m.deals, 1000) +
            " coins per 1000 hands of five coins\n";
    if (m.unsettledTies > 0) {
        text += "  on " + std::to_string(m.unsettledTies) +
                " deals the line that decides fits two holds of the same height and of different value; the "
                "chart's return counts the one the cards' order gives\n";
    }

    text += "\nthe deals where the chart gives up most, in coins of the five-coin bet (deals: this one and its "
            "renamings of the suits)\n";
    if (m.costliest.empty()) {
        text += "  none: the chart plays every deal as well as perfect play\n";
        return text;
    }
    text += padded("cards", 16) + rightAligned("deals", 5) + rightAligned("line", 6) + "  " + padded("chart holds", 16) +
            padded("best holds", 16) + rightAligned("loses", 9) + '\n';
    for (const ChartCostlyDeal& deal : m.costliest) {
        text += padded(cardsText(deal.cards), 16) + rightAligned(std::to_string(deal.weight), 5) +
                rightAligned(std::to_string(deal.line), 6) + "  " + padded(holdsText(deal.cards, deal.chartHeld), 16) +
                padded(holdsText(deal.cards, deal.bestHeld), 16) +
                rightAligned(scaledDecimalText(deal.lost, coinsBet, m.denominator, 6), 9) + '\n';
    }
    return text;
}

std::string chartReportJson(const MachineDeals& machine, const GeneratedChart& chart, const ChartMeasure& m,
                            int version) {
    std::vector<std::string> pays;
    for (const int pay : machine.pays) pays.push_back(std::to_string(pay));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const ChartLineFigures& line = m.lines[i];
        lines.push_back(JsonFields()
                            .number("line", static_cast<std::int64_t>(i + 1))
                            .text("words", chartLineWords(chart, static_cast<int>(i + 1)))
                            .text("condition", conditionCode(chart.lines[i]))
                            .number("deals", line.deals)
                            .number("differing", line.differing)
                            .number("lost", line.lost)
                            .written("lostPerHand", line.deals == 0 ? "0" : coins(m, line.lost, line.deals, 1))
                            .written("lostPerThousandHands", coins(m, line.lost, m.deals, 1000))
                            .object());
    }
    const auto strategy = [&](std::int64_t paid) {
        return JsonFields()
            .number("paid", paid)
            .text("exact", fractionText(paid, m.total()))
            .written("decimal", decimalText(paid, m.total(), returnPlaces))
            .written("percent", scaledDecimalText(paid, 100, m.total(), 4))
            .object();
    };
    std::vector<std::string> costliest;
    for (const ChartCostlyDeal& deal : m.costliest) {
        std::vector<std::string> cards;
        for (const Card card : deal.cards) cards.push_back(jsonString(cardText(card)));
        costliest.push_back(JsonFields()
                                .written("cards", jsonArray(cards))
                                .number("deals", deal.weight)
                                .number("line", deal.line)
                                .text("chart", holdPattern(deal.chartHeld))
                                .text("best", holdPattern(deal.bestHeld))
                                .text("lost", fractionText(deal.lost, m.denominator))
                                .written("loses", scaledDecimalText(deal.lost, coinsBet, m.denominator, 6))
                                .object());
    }
    return JsonFields()
               .written("machine", JsonFields().text("name", machine.name).written("pays", jsonArray(pays)).object())
               .number("deals", m.deals)
               .number("denominator", m.total())
               .text("reading", chartReadingNote())
               .text("gaps", gapsNote())
               .written("lines", jsonArray(lines))
               .written("best", strategy(m.bestPaid))
               .written("chart", strategy(m.chartPaid))
               .number("unsettledTies", m.unsettledTies)
               .written("costliest", jsonArray(costliest))
               .number("version", version)
               .object() +
           '\n';
}

}  // namespace dw
