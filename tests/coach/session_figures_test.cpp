#include "coach/session_figures.hpp"

#include <gtest/gtest.h>

#include "coach/appraise.hpp"
#include "coach/figures_text.hpp"
#include "ev/card_sets.hpp"
#include "ev/exact_decimal.hpp"

namespace dw::test {
namespace {

// A learner's short session: plays written as a deal, his hold and the chart's verdict.
struct Play {
    const char* hand;
    const char* hold;
};

std::int64_t costOf(const char* hand, const char* hold) {
    const DealAppraisal deal = appraise(hand);
    return deal.best.worth - deal.worthOf(heldOf(hold)).worth;
}

SessionFigures playAll(std::initializer_list<Play> plays) {
    SessionFigures figures;
    for (const Play& play : plays) {
        const DealAppraisal deal = appraise(play.hand);
        const HeldSet held = heldOf(play.hold);
        figures.add(appraisePlay(deal, held, held != deal.chart.held));
    }
    return figures;
}

TEST(SessionFigures, CountTheChartsMistakesAndTheValueGradesApart) {
    const SessionFigures figures = playAll({
        {"Jc Jd 4s 7h 9c", "HHDDD"},  // the chart's hold (line 5)
        {"Jc Jd 4s 7h 9c", "DDDDD"},  // a high pair thrown away: major (line 5)
        {"9s 9h 9d 9c Kd", "HHHHH"},  // the kicker kept: called wrong, costs nothing (line 1)
        {"2c Qc Kc As Js", "DHHHH"},  // better than the chart (line 14)
        {"Kc Qd Js Th 3c", "HHHDD"},  // the ten dropped from K Q J 10 (line 8)
    });
    EXPECT_EQ(figures.handsJudged, 5);
    EXPECT_EQ(figures.chartMistakes, 4);
    EXPECT_EQ(figures.handsWithoutChartMistake(), 1);
    EXPECT_EQ(figures.bestPlaysCalledWrong, 2);
    EXPECT_EQ(figures.majors, 2);
    EXPECT_EQ(figures.minors, 0);
    EXPECT_EQ(figures.lost, costOf("Jc Jd 4s 7h 9c", "DDDDD") + costOf("Kc Qd Js Th 3c", "HHHDD"));
    // Of these deals only one has a chart hold worth less than the best.
    EXPECT_EQ(figures.chartGaveUp, appraise("2c Qc Kc As Js").chartGivesUp());

    EXPECT_EQ(figures.byLine[5].misses, 1);
    EXPECT_EQ(figures.byLine[1].misses, 1);
    EXPECT_EQ(figures.byLine[1].lost, 0);
    EXPECT_EQ(figures.byLine[14].misses, 1);
    EXPECT_EQ(figures.byLine[8].misses, 1);
}

TEST(SessionFigures, NameTheLinesMissedMostFirst) {
    const SessionFigures figures = playAll({
        {"Kc Qd Js Th 3c", "HHHDD"},  // line 8, small cost
        {"Jc Jd 4s 7h 9c", "DDDDD"},  // line 5, dear
        {"Kc Qd Js Th 3c", "HHHHH"},  // line 8 again
        {"9s 9h 9d 9c Kd", "HHHHH"},  // line 1, free
        {"Jc Jd 4s 7h 9c", "HHDDD"},  // line 5, right this time
    });
    // Line 8 twice; then line 5, once but dearer than line 1's once.
    EXPECT_EQ(figures.linesMissedMost(3), (std::vector<int>{8, 5, 1}));
    EXPECT_EQ(figures.linesMissedMost(2), (std::vector<int>{8, 5}));
    EXPECT_TRUE(SessionFigures{}.linesMissedMost(3).empty());
}

TEST(SessionFiguresText, SaysWhatTheSessionCost) {
    const SessionFigures figures = playAll({
        {"Jc Jd 4s 7h 9c", "HHDDD"},
        {"Jc Jd 4s 7h 9c", "DDDDD"},
    });
    const std::vector<std::string> lines = sessionFiguresLines(figures, 78);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 78u) << line;
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Hands judged                      2");
    EXPECT_EQ(lines[1], "Without a chart mistake           1  (50.0 %)");
    // One pair of jacks thrown away in two hands: half its cost a hand, for a hundred hands.
    const std::int64_t cost = costOf("Jc Jd 4s 7h 9c", "DDDDD");
    EXPECT_EQ(lines[2], "Lost against the best play        " +
                            decimalText(cost * 5 * 100, drawDenominator * 2, 4) + " coins per 100 hands");
    EXPECT_EQ(lines[4], "Major errors (0.05 coins or more) 1");
    EXPECT_EQ(lines[7], "Chart lines missed most:");
    EXPECT_TRUE(lines[8].starts_with("  5. A high pair: jacks, queens, kings or aces.  1 time, "))
        << lines[8];
}

TEST(SessionFiguresText, SaysSoWhenNothingWasPlayed) {
    const std::vector<std::string> lines = sessionFiguresLines(SessionFigures{}, 78);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Hands judged                      0");
}

}  // namespace
}  // namespace dw::test
