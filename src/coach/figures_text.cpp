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

}  // namespace

std::vector<std::string> sessionFiguresLines(const SessionFigures& figures, std::size_t width) {
    std::vector<std::string> lines;
    const int hands = figures.handsJudged;
    lines.push_back(figureLine("Hands judged", std::to_string(hands)));
    if (hands == 0) {
        lines.push_back("No hand played yet: the figures start with the first hand you play.");
        return lines;
    }
    lines.push_back(figureLine("Without a chart mistake", std::to_string(figures.handsWithoutChartMistake()) + "  (" +
                                                              decimalText(figures.handsWithoutChartMistake() * 100LL, hands, 1) +
                                                              " %)"));
    lines.push_back(figureLine("Lost against the best play", perHundredText(figures.lost, hands)));
    lines.push_back(figureLine("  of which the chart gives up", perHundredText(figures.chartGaveUp, hands)));
    lines.push_back(figureLine("Major errors (0.05 coins or more)", std::to_string(figures.majors)));
    lines.push_back(figureLine("Minor errors (under 0.05 coins)", std::to_string(figures.minors)));
    lines.push_back(figureLine("Best plays the chart calls wrong", std::to_string(figures.bestPlaysCalledWrong)));

    const std::vector<int> missed = figures.linesMissedMost(linesMissedShown);
    if (missed.empty()) {
        lines.push_back("No chart line missed.");
        return lines;
    }
    lines.push_back("Chart lines missed most:");
    for (const int line : missed) {
        const LineMisses& misses = figures.byLine[static_cast<std::size_t>(line)];
        const std::string tail =
            "  " + timesText(misses.misses) + ", " + coinsText(misses.lost) + " coins";
        const std::size_t room = width > tail.size() + 2 ? width - tail.size() - 2 : 0;
        lines.push_back("  " + cutToWidth(std::to_string(line) + ". " + std::string(chartLineText(line)), room) + tail);
    }
    return lines;
}

}  // namespace dw
