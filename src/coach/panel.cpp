#include "coach/panel.hpp"

#include "coach/chart_lines.hpp"
#include "coach/coins_text.hpp"

namespace dw {

namespace {

PanelHold holdRow(std::string_view label, const DealtCards& cards, const HoldWorth& hold) {
    PanelHold row;
    row.label = label;
    row.cards = cards;
    row.held = hold.held;
    row.worth = coinsText(hold.worth);
    return row;
}

std::string yourRemark(const PlayAppraisal& play) {
    switch (play.grade()) {
        case ValueGrade::BestPlay:
            if (!play.chartMistake) return "BEST PLAY";
            if (play.costAgainstChart() < 0) return "BEST PLAY, above the chart's hold";
            return "BEST PLAY; the chart keeps others";
        case ValueGrade::Minor: return "MINOR: " + differenceText(play.costAgainstBest()) + " below the best";
        case ValueGrade::Major: return "MAJOR: " + differenceText(play.costAgainstBest()) + " below the best";
    }
    return "";
}

// The chart's row when the player's hold is judged. Its cost against the chart is only news
// where the chart's hold is not itself a best one.
std::string chartRemark(const PlayAppraisal& play) {
    if (play.yours.held == play.deal.chart.held) return "the hold you kept";
    if (play.deal.chartGivesUp() == 0) return "a best hold";
    const std::int64_t cost = play.costAgainstChart();
    if (cost > 0) return "yours is " + differenceText(cost) + " below it";
    if (cost < 0) return "yours is " + differenceText(-cost) + " above it";
    return "worth the same as yours";
}

std::string givesUpRemark(const DealAppraisal& deal) {
    return "the chart gives up " + differenceText(deal.chartGivesUp()) + " here";
}

}  // namespace

CoachPanel verdictPanel(const PlayAppraisal& play) {
    CoachPanel panel;
    panel.chartLine = chartLineOfRow(play.deal.chartRow);
    PanelHold yours = holdRow("YOURS", play.deal.cards, play.yours);
    yours.remark = yourRemark(play);
    yours.remarkWarns = play.grade() != ValueGrade::BestPlay;
    panel.holds.push_back(yours);
    PanelHold chart = holdRow("CHART", play.deal.cards, play.deal.chart);
    chart.remark = chartRemark(play);
    panel.holds.push_back(chart);
    if (play.deal.chartGivesUp() > 0) {
        PanelHold best = holdRow("BEST", play.deal.cards, play.bestToShow());
        best.remark = givesUpRemark(play.deal);
        panel.holds.push_back(best);
    }
    return panel;
}

CoachPanel advicePanel(const DealAppraisal& deal) {
    CoachPanel panel;
    panel.chartLine = chartLineOfRow(deal.chartRow);
    PanelHold chart = holdRow("CHART", deal.cards, deal.chart);
    if (deal.chartGivesUp() == 0) {
        chart.remark = "a best hold";
        panel.holds.push_back(chart);
        return panel;
    }
    chart.remark = givesUpRemark(deal);
    panel.holds.push_back(chart);
    panel.holds.push_back(holdRow("BEST", deal.cards, deal.best));
    return panel;
}

std::string cutToWidth(const std::string& text, std::size_t width) {
    constexpr std::string_view ellipsis = "...";
    if (text.size() <= width) return text;
    if (width <= ellipsis.size()) return text.substr(0, width);
    std::string cut = text.substr(0, width - ellipsis.size() + 1);
    // Back to the last blank, so no word is broken, and no comma or colon left hanging.
    const std::size_t blank = cut.rfind(' ');
    cut.resize(blank == std::string::npos ? width - ellipsis.size() : blank);
    while (!cut.empty() && (cut.back() == ',' || cut.back() == ';' || cut.back() == ':' || cut.back() == '.')) {
        cut.pop_back();
    }
    return cut + std::string(ellipsis);
}

std::string chartLineCaption(int line, std::size_t width) {
    return cutToWidth("Chart line " + std::to_string(line) + ": " + std::string(chartLineText(line)), width);
}

}  // namespace dw
