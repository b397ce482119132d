#include "tools/machine_reports.hpp"

#include <vector>

#include "cards/named_machines.hpp"
#include "ev/chart_rows.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/report_text.hpp"
#include "text/json.hpp"

namespace dw::tools {

namespace {

constexpr int returnPlaces = 12;
constexpr int coinsBet = 5;

// "royal flush 800, straight flush 50, ..." filled to lines of at most width columns, each
// after the indent.
std::string paysInWords(const Machine& machine, std::size_t indent, std::size_t width) {
    std::string text;
    std::size_t lineLength = 0;
    for (int line = 0; line < machine.payingLineCount(); ++line) {
        const MachineLine& payLine = machine.lines[static_cast<std::size_t>(line)];
        std::string item = std::string(payLine.name) + " " + std::to_string(payLine.perCoin);
        if (line + 1 < machine.payingLineCount()) item += ',';
        if (lineLength > 0 && lineLength + 1 + item.size() > width) {
            text += '\n';
            lineLength = 0;
        }
        if (lineLength == 0) {
            text += std::string(indent, ' ');
            lineLength = indent;
        } else {
            text += ' ';
            ++lineLength;
        }
        text += item;
        lineLength += item.size();
    }
    return text + '\n';
}

std::string machineText(const Machine& machine, const GameAnalysis& game) {
    const std::int64_t denominator = game.denominator();
    std::string text = std::string(machine.name) + "  (" + std::string(machine.shortName) + "; " +
                       std::string(familyName(machine.family)) + ", " + std::to_string(machine.deckSize()) +
                       " cards)\n";
    text += "  perfect play returns " + scaledDecimalText(game.best.paid, 100, denominator, 4) + " % = " +
            fractionText(game.best.paid, denominator) + "\n";
    return text + paysInWords(machine, 2, 79);
}

std::string machineTsv(const Machine& machine, const GameAnalysis& game) {
    return std::string(machine.shortName) + '\t' + std::string(machine.name) + '\t' +
           std::string(familyName(machine.family)) + '\t' + std::to_string(machine.deckSize()) + '\t' +
           payScheduleText(paysOf(machine)) + '\t' + decimalText(game.best.paid, game.denominator(), returnPlaces) +
           '\t' + fractionText(game.best.paid, game.denominator()) + '\n';
}

std::string machineJson(const Machine& machine, const GameAnalysis& game) {
    std::vector<std::string> lines;
    for (int line = 0; line < machine.lineCount; ++line) {
        const MachineLine& payLine = machine.lines[static_cast<std::size_t>(line)];
        lines.push_back(
            JsonFields().text("name", payLine.name).text("key", payLine.key).number("pays", payLine.perCoin).object());
    }
    return JsonFields()
               .text("name", machine.name)
               .text("shortName", machine.shortName)
               .text("family", familyName(machine.family))
               .number("deck", machine.deckSize())
               .text("wild", wildCardsName(machine.wild))
               .written("lines", jsonArray(lines))
               .written("return", decimalText(game.best.paid, game.denominator(), returnPlaces))
               .text("exact", fractionText(game.best.paid, game.denominator()))
               .number("version", jsonFormatVersion)
               .object() +
           '\n';
}

// Per coin, over the draw denominator, summed over `deals` deals: the coins of the five-coin
// bet per hand.
std::string perHand(const GameAnalysis& game, std::int64_t lost, std::int64_t deals) {
    return deals == 0 ? "0.000000" : scaledDecimalText(lost, coinsBet, deals * game.drawDenominator, 6);
}

std::string gameTsv(const GameAnalysis& game) {
    const std::int64_t denominator = game.denominator();
    const auto returnLine = [&](std::string_view play, std::int64_t paid) {
        return "return\t" + std::string(play) + '\t' + std::to_string(paid) + '\t' + std::to_string(denominator) + '\t' +
               decimalText(paid, denominator, returnPlaces) + '\n';
    };
    std::string text = returnLine("best", game.best.paid);
    if (game.hasChart) text += returnLine("chart", game.chart.paid);
    for (int line = 0; line < game.machine.lineCount; ++line) {
        const MachineLine& payLine = game.machine.lines[static_cast<std::size_t>(line)];
        text += "line\t" + std::string(payLine.name) + '\t' + std::string(payLine.key) + '\t' +
                std::to_string(game.schedule.pay(line)) + '\t' + std::to_string(game.best.lines[line]) + '\t' +
                (game.hasChart ? std::to_string(game.chart.lines[line]) : "") + '\n';
    }
    if (!game.hasChart) return text;
    for (int row = 1; row <= chartRowCount; ++row) {
        const RowSummary& summary = game.rows[row];
        text += "row\t" + std::to_string(row) + '\t' + std::string(chartRowName(row)) + '\t' +
                std::to_string(summary.deals) + '\t' + std::to_string(summary.differing) + '\t' +
                perHand(game, summary.lost, summary.deals) + '\n';
    }
    return text;
}

std::string gameJson(const GameAnalysis& game) {
    const std::int64_t denominator = game.denominator();
    const auto play = [&](std::int64_t paid) {
        return JsonFields()
            .number("paid", paid)
            .text("exact", fractionText(paid, denominator))
            .written("return", decimalText(paid, denominator, returnPlaces))
            .object();
    };
    std::vector<std::string> lines;
    for (int line = 0; line < game.machine.lineCount; ++line) {
        const MachineLine& payLine = game.machine.lines[static_cast<std::size_t>(line)];
        JsonFields fields;
        fields.text("name", payLine.name)
            .text("key", payLine.key)
            .number("pays", game.schedule.pay(line))
            .number("best", game.best.lines[line]);
        if (game.hasChart) fields.number("chart", game.chart.lines[line]);
        lines.push_back(fields.object());
    }
    std::vector<std::string> rows;
    std::vector<std::string> costliest;
    if (game.hasChart) {
        for (int row = 1; row <= chartRowCount; ++row) {
            const RowSummary& summary = game.rows[row];
            rows.push_back(JsonFields()
                               .number("row", row)
                               .text("rule", chartRowName(row))
                               .number("deals", summary.deals)
                               .number("differing", summary.differing)
                               .written("lostPerHand", perHand(game, summary.lost, summary.deals))
                               .object());
        }
        for (const CostlyDeal& deal : game.costliest) {
            costliest.push_back(JsonFields()
                                    .written("cards", jsonCardList(deal.cards, heldAll))
                                    .number("deals", deal.weight)
                                    .number("row", deal.row)
                                    .text("chart", holdPattern(deal.chartHeld))
                                    .text("best", holdPattern(deal.bestHeld))
                                    .written("loses", fiveCoinText(deal.lost, game.drawDenominator))
                                    .object());
        }
    }
    return JsonFields()
               .text("machine", game.machine.name)
               .text("shortName", game.machine.shortName)
               .number("deals", game.deals)
               .number("dealClasses", game.dealClasses)
               .number("drawDenominator", game.drawDenominator)
               .number("denominator", denominator)
               .written("pays", "[" + payScheduleText(game.schedule) + "]")
               .written("best", play(game.best.paid))
               .written("chart", game.hasChart ? play(game.chart.paid) : "null")
               .written("lines", jsonArray(lines))
               .written("rows", jsonArray(rows))
               .written("costliest", jsonArray(costliest))
               .number("version", jsonFormatVersion)
               .object() +
           '\n';
}

}  // namespace

std::string machinesList(AnswerFormat format) {
    const std::vector<Machine>& machines = namedMachines();
    // Each machine's analysis uses every core in turn.
    std::vector<GameAnalysis> games;
    for (const Machine& machine : machines) games.push_back(analyseGame(DrawTables::build(machine), paysOf(machine), 0, 0));
    std::string text;
    for (std::size_t i = 0; i < machines.size(); ++i) {
        switch (format) {
            case AnswerFormat::Text:
                text += (i > 0 ? "\n" : "") + machineText(machines[i], games[i]);
                break;
            case AnswerFormat::Tsv:
                text += machineTsv(machines[i], games[i]);
                break;
            case AnswerFormat::Json:
                text += machineJson(machines[i], games[i]);
                break;
        }
    }
    return text;
}

std::string gameData(const GameAnalysis& game, AnswerFormat format) {
    return format == AnswerFormat::Json ? gameJson(game) : gameTsv(game);
}

}  // namespace dw::tools
