#include "ev/game_report.hpp"

#include "ev/chart_rows.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/report_text.hpp"

namespace dw {

namespace {

constexpr int coinsBet = 5;
constexpr int returnPlaces = 12;

std::string returnLine(std::string_view label, std::int64_t paid, std::int64_t denominator) {
    return "  " + padded(std::string(label), 12) + std::to_string(paid) + " / " + std::to_string(denominator) +
           " = " + decimalText(paid, denominator, returnPlaces) + "  (" + scaledDecimalText(paid, 100, denominator, 4) +
           " %)\n";
}

// Coins of the five-coin bet lost per `hands` hands, from pay per coin over the draw
// denominator summed over `deals` deals. The sum fits 64 bits for every pay --pay accepts;
// scaled by the coins and the hands it may not.
std::string lostCoins(const GameAnalysis& game, std::int64_t lost, std::int64_t deals, std::int64_t hands) {
    if (deals == 0) return "-";
    return scaledDecimalText(lost, coinsBet * hands, deals * game.drawDenominator, 6);
}

void appendReturns(const GameAnalysis& game, std::string& text) {
    const std::int64_t denominator = game.denominator();
    text += "return per coin bet\n";
    text += returnLine("best play", game.best.paid, denominator);
    if (!game.hasChart) return;
    text += returnLine("chart", game.chart.paid, denominator);
    const std::int64_t gap = game.best.paid - game.chart.paid;
    text += returnLine("difference", gap, denominator);
    text += "  the chart gives up " + lostCoins(game, gap, game.deals, 1000) + " coins per 1000 hands of five coins\n";
}

void appendFinalHands(const GameAnalysis& game, std::string& text) {
    const std::int64_t denominator = game.denominator();
    text += "\nfinal hands over every deal and draw, each deal's draws counted over " +
            std::to_string(game.drawDenominator) + "\n";
    if (!game.hasChart) {
        text += padded("final hand", 29) + rightAligned("best play", 16) + "  probability\n";
        for (int line = 0; line < game.machine.lineCount; ++line) {
            text += padded(std::string(game.machine.lines[static_cast<std::size_t>(line)].name), 29) +
                    rightAligned(std::to_string(game.best.lines[line]), 16) + "  " +
                    decimalText(game.best.lines[line], denominator, returnPlaces) + '\n';
        }
        return;
    }
    text += padded("final hand", 29) + rightAligned("best play", 16) + "  " + padded("probability", 14) +
            rightAligned("chart", 16) + "  probability\n";
    for (int line = 0; line < game.machine.lineCount; ++line) {
        text += padded(std::string(game.machine.lines[static_cast<std::size_t>(line)].name), 29) +
                rightAligned(std::to_string(game.best.lines[line]), 16) + "  " +
                padded(decimalText(game.best.lines[line], denominator, returnPlaces), 14) +
                rightAligned(std::to_string(game.chart.lines[line]), 16) + "  " +
                decimalText(game.chart.lines[line], denominator, returnPlaces) + '\n';
    }
}

void appendRows(const GameAnalysis& game, std::string& text) {
    text += "\ncost of each chart row in coins of the five-coin bet; differing: deals where the row's hold is "
            "worth less than the best\n";
    text += "row  " + padded("hand", 46) + rightAligned("deals", 8) + rightAligned("differing", 11) +
            rightAligned("lost per hand", 15) + rightAligned("per 1000 hands", 16) + '\n';
    RowSummary all;
    for (int row = 0; row <= chartRowCount; ++row) {
        const RowSummary& summary = game.rows[row];
        all.deals += summary.deals;
        all.differing += summary.differing;
        all.lost += summary.lost;
        // Row 0 would be a hand the chart left undecided: shown only if there is one.
        if (row == 0 && summary.deals == 0) continue;
        text += rightAligned(std::to_string(row), 3) + "  " + padded(chartRowName(row), 46) +
                rightAligned(std::to_string(summary.deals), 8) + rightAligned(std::to_string(summary.differing), 11) +
                rightAligned(lostCoins(game, summary.lost, summary.deals, 1), 15) +
                rightAligned(lostCoins(game, summary.lost, game.deals, 1000), 16) + '\n';
    }
    text += "     " + padded("all rows", 46) + rightAligned(std::to_string(all.deals), 8) +
            rightAligned(std::to_string(all.differing), 11) + rightAligned(lostCoins(game, all.lost, all.deals, 1), 15) +
            rightAligned(lostCoins(game, all.lost, game.deals, 1000), 16) + '\n';
}

void appendCostliest(const GameAnalysis& game, std::string& text) {
    text += "\nthe deals where the chart loses most, in coins of the five-coin bet (deals: this one and its "
            "renamings of the suits)\n";
    if (game.costliest.empty()) {
        text += "  none: the chart plays every deal as well as the best play\n";
        return;
    }
    text += padded("cards", 16) + rightAligned("deals", 5) + rightAligned("row", 5) + "  " + padded("chart holds", 16) +
            padded("best holds", 16) + rightAligned("loses", 9) + '\n';
    for (const CostlyDeal& deal : game.costliest) {
        text += padded(cardsText(deal.cards), 16) + rightAligned(std::to_string(deal.weight), 5) +
                rightAligned(std::to_string(deal.row), 5) + "  " + padded(heldCardsText(deal.cards, deal.chartHeld), 16) +
                padded(heldCardsText(deal.cards, deal.bestHeld), 16) +
                rightAligned(fiveCoinText(deal.lost), 9) + '\n';
    }
}

}  // namespace

std::string gameReport(const GameAnalysis& game) {
    const std::string analysed = game.dealClasses == game.deals
                                     ? "each analysed"
                                     : std::to_string(game.dealClasses) + " suit-distinct ones analysed";
    // The trainer's own machine goes without saying.
    const std::string machineName = game.hasChart ? "" : std::string(game.machine.name) + ", ";
    std::string text = "every deal, exactly: " + std::to_string(game.deals) + " deals (" + analysed + "), " +
                       machineName + "five coins bet, pays " + payScheduleText(game.schedule) + " per coin (" +
                       payLinesSpan(game.machine) + ")\n";
    appendReturns(game, text);
    appendFinalHands(game, text);
    if (!game.hasChart) return text;
    appendRows(game, text);
    appendCostliest(game, text);
    return text;
}

}  // namespace dw
