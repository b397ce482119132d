#include "coach/panel.hpp"

#include "coach/chart_lines.hpp"
#include "coach/coins_text.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/pay_schedule.hpp"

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

std::string gradeWord(ValueGrade grade) { return grade == ValueGrade::Major ? "MAJOR" : "MINOR"; }

std::string yourRemark(const PlayAppraisal& play) {
    if (play.teaching == Teaching::Exact) {
        if (!play.wrong()) return play.chartMistake ? "BEST PLAY; the chart keeps others" : "BEST PLAY";
        return "WRONG, " + gradeWord(play.grade()) + ": " + differenceText(play.costAgainstBest()) + " below the best";
    }
    if (!play.wrong()) {
        return play.yours.held == play.deal.chart.held ? "RIGHT: the chart's hold" : "RIGHT: as good as the chart's hold";
    }
    if (play.costAgainstTaught() > 0) {
        return "WRONG, " + gradeWord(play.grade()) + ": " + differenceText(play.costAgainstTaught()) +
               " below the chart's hold";
    }
    if (play.costAgainstChart() == 0) return "WRONG by the chart, though worth as much";
    return "WRONG by the chart, though " + differenceText(-play.costAgainstChart()) + " more";
}

// The chart's hold beside the player's: the line that decides, and which line the player's
// hold is, which by the chart's order stands below the deciding one.
std::string chartRemark(const PlayAppraisal& play) {
    const DealAppraisal& deal = play.deal;
    const std::string line = "line " + std::to_string(chartLineOfRow(deal.chartRow));
    if (play.teaching == Teaching::Exact && deal.chartGivesUp() > 0) {
        return line + ", " + differenceText(deal.chartGivesUp()) + " below the best";
    }
    if (play.yours.held == deal.chart.held) return line + ", the hold you kept";
    if (play.costAgainstChart() == 0 && !play.chartMistake) return line + "; yours is as good";
    if (play.yoursRow == 0) return line + "; yours is no line of the chart";
    return line + "; yours is line " + std::to_string(chartLineOfRow(play.yoursRow)) + ", below it";
}

// The best hold where the chart gives something up: how much more it is worth than the
// chart's, as a note on the chart, and what it tends to end as.
PanelHold bestRow(const DealAppraisal& deal, const HoldWorth& best) {
    PanelHold row = holdRow("BEST", deal.cards, best);
    const std::string more = "+" + differenceText(best.worth - deal.chart.worth) + ": ";
    row.remark = more + outcomesText(deal.outcomesOf(best.held), panelRemarkWidth - more.size());
    return row;
}

std::string percentText(std::int64_t part, std::int64_t whole) { return decimalText(part * 100, whole, 1) + " %"; }

// "1 in 47", "1 in 11.8", "1 in 2316": a place after the point where it tells something.
std::string oneInText(std::int64_t draws, std::int64_t some) {
    const bool whole = draws % some == 0 || draws >= 100 * some;
    return "1 in " + decimalText(draws, some, whole ? 0 : 1);
}

}  // namespace

std::string outcomesText(const HoldOutcomes& outcomes, std::size_t width) {
    const std::string top(payLineName(outcomes.top));
    if (outcomes.paying == 0) return "never pays";
    if (outcomes.topDraws == outcomes.draws) return "always " + top;
    const std::string pays = "pays " + percentText(outcomes.paying, outcomes.draws);
    const std::string all = pays + ", " + top + " " + oneInText(outcomes.draws, outcomes.topDraws);
    return all.size() <= width ? all : pays;
}

CoachPanel verdictPanel(const PlayAppraisal& play) {
    const DealAppraisal& deal = play.deal;
    CoachPanel panel;
    panel.chartLine = chartLineOfRow(deal.chartRow);
    panel.clause = chartRowClause(deal.chartRow);
    PanelHold yours = holdRow("YOURS", deal.cards, play.yours);
    yours.remark = yourRemark(play);
    yours.remarkWarns = play.wrong();
    panel.holds.push_back(yours);
    PanelHold chart = holdRow("CHART", deal.cards, deal.chart);
    chart.remark = chartRemark(play);
    panel.holds.push_back(chart);
    if (deal.chartGivesUp() > 0) panel.holds.push_back(bestRow(deal, play.bestToShow()));
    return panel;
}

CoachPanel advicePanel(const DealAppraisal& deal, Teaching teaching) {
    CoachPanel panel;
    panel.chartLine = chartLineOfRow(deal.chartRow);
    panel.clause = chartRowClause(deal.chartRow);
    const std::string line = "line " + std::to_string(panel.chartLine);
    PanelHold chart = holdRow("CHART", deal.cards, deal.chart);
    if (deal.chartGivesUp() == 0) {
        chart.remark = line + ", a best hold";
        panel.holds.push_back(chart);
        return panel;
    }
    chart.remark = line + ", " + differenceText(deal.chartGivesUp()) + " below the best";
    const PanelHold best = bestRow(deal, deal.best);
    // What is taught comes first: the hold that P has just marked on the table.
    if (teaching == Teaching::Exact) {
        panel.holds = {best, chart};
    } else {
        panel.holds = {chart, best};
    }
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

}  // namespace dw
