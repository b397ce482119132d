/*
 * Checks the text of the coach's panels: verdictPanel after a play, advicePanel before one, and
 * the caption that quotes the chart line. A hand and a hold in "HHDDH" form are appraised with the
 * real draw tables, the resulting panel is flattened into Row values, and these are compared with
 * the expected rows. Amounts inside remarks are computed from the same appraisal, so those tests
 * pin wording, order and warnings, not the amounts themselves.
 */
#include "coach/panel.hpp"

#include <gtest/gtest.h>

#include "coach/appraise.hpp"
#include "coach/chart_lines.hpp"
#include "coach/coins_text.hpp"
#include "ev/card_sets.hpp"

namespace dw::test {
namespace {

// The compared part of a PanelHold, with the hold as letters; worths are left out and checked
// separately where they matter.
struct Row {
    std::string label;
    std::string hold;
    std::string remark;
    bool warns;
};

std::vector<Row> rowsOf(const CoachPanel& panel) {
    std::vector<Row> rows;
    for (const PanelHold& hold : panel.holds) {
        rows.push_back({std::string(hold.label), holdPattern(hold.held), hold.remark, hold.remarkWarns});
    }
    return rows;
}

void expectRows(const CoachPanel& panel, const std::vector<Row>& expected) {
    const std::vector<Row> rows = rowsOf(panel);
    // Must be fatal, as the loop indexes both vectors by one counter. It only leaves this helper,
    // though, and the calling test carries on.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(rows[i].label, expected[i].label);
        EXPECT_EQ(rows[i].hold, expected[i].hold);
        EXPECT_EQ(rows[i].remark, expected[i].remark);
        EXPECT_EQ(rows[i].warns, expected[i].warns);
    }
}

CoachPanel judged(const char* hand, const char* hold) {
    const DealAppraisal deal = appraise(hand);
    // The last argument says whether the play departs from the chart, which is a separate matter
    // from what it costs.
    return verdictPanel(appraisePlay(deal, heldOf(hold), heldOf(hold) != deal.chart.held));
}

// What a hold gives up against the best one, in the panel's own number format.
std::string cost(const char* hand, const char* hold) {
    const DealAppraisal deal = appraise(hand);
    return differenceText(deal.best.worth - deal.worthOf(heldOf(hold)).worth);
}

TEST(CoachPanel, AWrongPlayIsGradedByWhatItCost) {
    const CoachPanel panel = judged("Jc Jd 4s 7h 9c", "DDDDD");
    // There is no BEST row here, because the chart's hold is already a best one.
    expectRows(panel, {
        {"YOURS", "DDDDD", "MAJOR: " + cost("Jc Jd 4s 7h 9c", "DDDDD") + " below the best", true},
        {"CHART", "HHDDD", "a best hold", false},
    });
    EXPECT_EQ(panel.chartLine, 5);
}

// With four nines held the fifth card changes nothing, so both holds are worth 25 coins for each
// of the five bet, or 125. The play is flagged as a chart mistake yet costs nothing.
TEST(CoachPanel, AHoldOfEqualWorthIsABestPlayThoughTheChartCallsItWrong) {
    const CoachPanel panel = judged("9s 9h 9d 9c Kd", "HHHHH");
    expectRows(panel, {
        {"YOURS", "HHHHH", "BEST PLAY; the chart keeps others", false},
        {"CHART", "HHHHD", "a best hold", false},
    });
    EXPECT_EQ(panel.holds[0].worth, "125.0000");
    EXPECT_EQ(panel.holds[1].worth, "125.0000");
    EXPECT_EQ(panel.chartLine, 1);
}

TEST(CoachPanel, AHoldBetterThanTheChartsShowsWhatTheChartGivesUp) {
    const DealAppraisal deal = appraise("2c Qc Kc As Js");
    const std::string gain = differenceText(deal.chartGivesUp());
    // The BEST row appears because the chart's hold falls short of the best, even though it
    // repeats the hold in YOURS.
    expectRows(judged("2c Qc Kc As Js", "DHHHH"), {
        {"YOURS", "DHHHH", "BEST PLAY, above the chart's hold", false},
        {"CHART", "DHHDD", "yours is " + gain + " above it", false},
        {"BEST", "DHHHH", "the chart gives up " + gain + " here", false},
    });
}

TEST(CoachPanel, FollowingTheChartWhereItIsNotBestIsStillAnError) {
    const DealAppraisal deal = appraise("2c Qc Kc As Js");
    const std::string gain = differenceText(deal.chartGivesUp());
    const CoachPanel panel = judged("2c Qc Kc As Js", "DHHDD");
    ASSERT_EQ(panel.holds.size(), 3u);
    // Only the end of the remark is compared, which leaves the grade in front of it open.
    EXPECT_TRUE(panel.holds[0].remark.ends_with(gain + " below the best")) << panel.holds[0].remark;
    EXPECT_TRUE(panel.holds[0].remarkWarns);
    EXPECT_EQ(panel.holds[1].remark, "the hold you kept");
    EXPECT_EQ(holdPattern(panel.holds[2].held), "DHHHH");
}

TEST(CoachPanel, TheChartsOwnHoldWhereItIsBest) {
    expectRows(judged("Kc Qd Js Th 3c", "HHHHD"), {
        {"YOURS", "HHHHD", "BEST PLAY", false},
        {"CHART", "HHHHD", "the hold you kept", false},
    });
}

TEST(CoachPanel, AdviceShowsTheChartsHoldAndTheBestWhereTheyDiffer) {
    expectRows(advicePanel(appraise("Kc Qd Js Th 3c")), {{"CHART", "HHHHD", "a best hold", false}});
    const DealAppraisal deal = appraise("2c Qc Kc As Js");
    const CoachPanel panel = advicePanel(deal);
    expectRows(panel, {
        {"CHART", "DHHDD", "the chart gives up " + differenceText(deal.chartGivesUp()) + " here", false},
        {"BEST", "DHHHH", "", false},
    });
    EXPECT_EQ(panel.holds[0].worth, coinsText(deal.chart.worth));
    EXPECT_EQ(panel.holds[1].worth, coinsText(deal.best.worth));
}

TEST(CoachPanel, TheChartLineIsCutAtAWordToFit) {
    EXPECT_EQ(chartLineCaption(16, 78), "Chart line 16: An ace and a face card of the same suit.");
    const std::string full = "Chart line 1: " + std::string(chartLineText(1));
    for (std::size_t width : {78u, 40u, 20u}) {
        SCOPED_TRACE(width);
        const std::string cut = chartLineCaption(1, width);
        EXPECT_LE(cut.size(), width);
        // Fatal, because the next line takes three characters off the end.
        ASSERT_TRUE(cut.ends_with("...")) << cut;
        const std::string kept = cut.substr(0, cut.size() - 3);
        EXPECT_TRUE(full.starts_with(kept)) << cut;
        // It stops at the end of a word, with no punctuation left hanging.
        const char next = full[kept.size()];
        EXPECT_TRUE(next == ' ' || next == ',' || next == '.' || next == ':' || next == ';') << cut;
        EXPECT_NE(kept.back(), ' ');
    }
}

TEST(CoinsText, FourPlacesAndNoCostThatReadsAsNothing) {
    EXPECT_EQ(coinsText(25 * drawDenominator), "125.0000");
    EXPECT_EQ(coinsText(0), "0.0000");
    EXPECT_EQ(differenceText(0), "0.0000");
    // The smallest possible cost would round to 0.0000 and look free, so it gets a form of its
    // own.
    EXPECT_EQ(differenceText(1), "<0.0001");
    // Worths are per coin bet and the text is for five coins: a tenth of a coin becomes 0.5000.
    EXPECT_EQ(differenceText(drawDenominator / 10), "0.5000");
}

}  // namespace
}  // namespace dw::test
