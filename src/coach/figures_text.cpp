#include "coach/figures_text.hpp"

#include <string_view>

#include "coach/chart_lines.hpp"
#include "coach/coins_text.hpp"
#include "coach/panel.hpp"
#include "ev/card_sets.hpp"
#include "ev/exact_decimal.hpp"

namespace dw {

namespace {

constexpr std::size_t labelWidth = 34;
constexpr int perHands = 100;

std::string figureLine(std::string_view label, const std::string& value) {
    std::string line(label);
    line.resize(std::max(line.size(), labelWidth), ' ');
    return line + value;
}

std::string timesText(int count) { return std::to_string(count) + (count == 1 ? " time" : " times"); }

// What the hands lost on average, per hundred hands: sum / hands x 100.
std::string perHundredText(std::int64_t sum, int hands) {
    return decimalText(sum * 5 * perHands, drawDenominator * hands, 4) + " coins per 100 hands";
}

std::string mistakesText(const SessionFigures& figures) {
    std::string text = std::to_string(figures.mistakes);
    if (figures.mistakes == 0) return text;
    text += "  (" + std::to_string(figures.majors) + " major, " + std::to_string(figures.minors) + " minor";
    if (figures.teaching == Teaching::Chart) text += ", " + std::to_string(figures.freeMistakes) + " at no cost";
    return text + ")";
}

}  // namespace

std::vector<std::string> sessionFiguresLines(const SessionFigures& figures, std::size_t width) {
    std::vector<std::string> lines;
    const bool chart = figures.teaching == Teaching::Chart;
    lines.push_back(figureLine("Taught", chart ? "the chart's play (--teach chart)" : "the best play (--teach exact)"));
    const int hands = figures.handsJudged;
    lines.push_back(figureLine("Hands judged", std::to_string(hands) + "  (fresh, drilled and your own cards)"));
    if (figures.secondLooks > 0) {
        lines.push_back(figureLine("Try-agains and replays", std::to_string(figures.secondLooks) + "  (not counted)"));
    }
    if (figures.reviews > 0) {
        lines.push_back(figureLine("Reviews of past mistakes", std::to_string(figures.reviews) + ", " +
                                                                   std::to_string(figures.reviewsRight) + " right"));
    }
    if (hands == 0) {
        lines.push_back("No hand counted yet: the figures start with the first hand you play.");
        return lines;
    }
    lines.push_back(figureLine("Without a mistake", std::to_string(figures.handsWithoutMistake()) + "  (" +
                                                        decimalText(figures.handsWithoutMistake() * 100LL, hands, 1) +
                                                        " %)"));
    lines.push_back(figureLine("Mistakes", mistakesText(figures)));
    if (chart) {
        lines.push_back(figureLine("Lost against the chart's hold", perHundredText(figures.lost, hands)));
        lines.push_back(figureLine("Best play beats the chart by", perHundredText(figures.chartGivesUp, hands)));
    } else {
        lines.push_back(figureLine("Lost against the best play", perHundredText(figures.lost, hands)));
        lines.push_back(
            figureLine("  of which keeping the chart's", perHundredText(figures.lostKeepingTheChart, hands)));
    }

    const std::vector<int> missed = figures.linesMissedMost(linesMissedShown);
    if (missed.empty()) {
        lines.push_back("No chart line missed.");
        return lines;
    }
    lines.push_back("Chart lines missed most:");
    for (const int line : missed) {
        const LineMisses& misses = figures.byLine[static_cast<std::size_t>(line)];
        const std::string tail = "  " + timesText(misses.misses) + ", " + coinsText(misses.lost) + " coins";
        const std::string head = "  " + std::to_string(line) + ". ";
        const std::size_t room = width > head.size() + tail.size() ? width - head.size() - tail.size() : 0;
        lines.push_back(head + cutToWidth(chartRowClause(misses.latestRow), room) + tail);
    }
    return lines;
}

}  // namespace dw
