#include "coach/session_figures.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "coach/appraise.hpp"
#include "coach/figures_text.hpp"
#include "ev/card_sets.hpp"
#include "ev/exact_decimal.hpp"

namespace dw::test {
namespace {

// A learner's short session: plays written as a deal and the player's hold.
struct Play {
    const char* hand;
    const char* hold;
    PlayCount count = PlayCount::FirstPlay;
};

std::int64_t worthOf(const char* hand, const char* hold) { return appraise(hand).worthOf(heldOf(hold)).worth; }
std::int64_t costAgainstChart(const char* hand, const char* hold) {
    return appraise(hand).chart.worth - worthOf(hand, hold);
}
std::int64_t costAgainstBest(const char* hand, const char* hold) {
    return appraise(hand).best.worth - worthOf(hand, hold);
}

SessionFigures playAll(Teaching teaching, std::initializer_list<Play> plays) {
    SessionFigures figures;
    figures.teaching = teaching;
    for (const Play& play : plays) {
        const DealAppraisal deal = appraise(play.hand);
        const HeldSet held = heldOf(play.hold);
        figures.add(appraisePlay(deal, held, held != deal.chart.held, teaching), play.count);
    }
    return figures;
}

constexpr const char* highCards = "2c Qc Kc As Js";  // the chart keeps Q K suited; A J Q K is worth more

const std::initializer_list<Play> session{
    {"Jc Jd 4s 7h 9c", "HHDDD"},  // the chart's hold (line 5)
    {"Jc Jd 4s 7h 9c", "DDDDD"},  // a high pair thrown away (line 5)
    {"9s 9h 9d 9c Kd", "HHHHH"},  // the kicker kept: as good as the chart's hold (line 1)
    {highCards, "DHHHH"},         // worth more than the chart's hold (line 14)
    {highCards, "DHHDD"},         // the chart's hold, which gives up value here (line 14)
    {"Kc Qd Js Th 3c", "HHHDD"},  // the ten dropped from K Q J 10 (line 8)
    {"Kc Qd Js Th 3c", "HHHDD", PlayCount::SecondLook},
    {"Jc Jd 4s 7h 9c", "DDDDD", PlayCount::Review},
    {"Jc Jd 4s 7h 9c", "HHDDD", PlayCount::Review},
};

// Every part is a part of its whole: the kinds of mistake add up to the mistakes, the lines'
// misses and losses to the session's.
void expectPartsOfTheWhole(const SessionFigures& figures) {
    EXPECT_EQ(figures.majors + figures.minors + figures.freeMistakes, figures.mistakes);
    EXPECT_LE(figures.mistakes, figures.handsJudged);
    int misses = 0;
    std::int64_t lost = 0;
    for (const LineMisses& line : figures.byLine) {
        misses += line.misses;
        lost += line.lost;
    }
    EXPECT_EQ(misses, figures.mistakes);
    EXPECT_EQ(lost, figures.lost);
    EXPECT_LE(figures.lostKeepingTheChart, figures.lost);
    EXPECT_GE(figures.lostKeepingTheChart, 0);
}

TEST(SessionFigures, TeachingTheChartCountTheChartsMistakesAndWhatTheyCostAgainstItsHold) {
    const SessionFigures figures = playAll(Teaching::Chart, session);
    EXPECT_EQ(figures.handsJudged, 6);
    EXPECT_EQ(figures.secondLooks, 1);
    EXPECT_EQ(figures.reviews, 2);
    EXPECT_EQ(figures.reviewsRight, 1);
    EXPECT_EQ(figures.mistakes, 4);
    EXPECT_EQ(figures.handsWithoutMistake(), 2);
    EXPECT_EQ(figures.majors, 2);
    EXPECT_EQ(figures.minors, 0);
    EXPECT_EQ(figures.freeMistakes, 2);  // the kicker, and the hold worth more than the chart's
    EXPECT_EQ(figures.lost, costAgainstChart("Jc Jd 4s 7h 9c", "DDDDD") + costAgainstChart("Kc Qd Js Th 3c", "HHHDD"));
    // The note on the chart: of the six deals, two give something up, whatever was played.
    EXPECT_EQ(figures.chartGivesUp, 2 * appraise(highCards).chartGivesUp());
    EXPECT_EQ(figures.byLine[5].misses, 1);
    EXPECT_EQ(figures.byLine[1].misses, 1);
    EXPECT_EQ(figures.byLine[1].lost, 0);
    EXPECT_EQ(figures.byLine[14].misses, 1);
    EXPECT_EQ(figures.byLine[14].latestRow, 52);
    EXPECT_EQ(figures.byLine[8].misses, 1);
    expectPartsOfTheWhole(figures);
}

TEST(SessionFigures, TeachingExactPlayCountHoldsWorthLessThanTheBest) {
    const SessionFigures figures = playAll(Teaching::Exact, session);
    EXPECT_EQ(figures.handsJudged, 6);
    // The high pair thrown, the ten dropped, and the chart's own hold where it gives up.
    EXPECT_EQ(figures.mistakes, 3);
    EXPECT_EQ(figures.freeMistakes, 0);
    EXPECT_EQ(figures.majors + figures.minors, 3);
    EXPECT_EQ(figures.lost, costAgainstBest("Jc Jd 4s 7h 9c", "DDDDD") + costAgainstBest("Kc Qd Js Th 3c", "HHHDD") +
                                costAgainstBest(highCards, "DHHDD"));
    EXPECT_EQ(figures.lostKeepingTheChart, appraise(highCards).chartGivesUp());
    EXPECT_EQ(figures.byLine[1].misses, 0);
    EXPECT_EQ(figures.byLine[14].misses, 1);
    expectPartsOfTheWhole(figures);
}

TEST(SessionFigures, NameTheLinesMissedMostFirst) {
    const SessionFigures figures = playAll(Teaching::Chart, {
                                                               {"Kc Qd Js Th 3c", "HHHDD"},  // line 8, small cost
                                                               {"Jc Jd 4s 7h 9c", "DDDDD"},  // line 5, dear
                                                               {"Kc Qd Js Th 3c", "HHHHH"},  // line 8 again
                                                               {"9s 9h 9d 9c Kd", "HHHHH"},  // line 1, free
                                                               {"Jc Jd 4s 7h 9c", "HHDDD"},  // line 5, right
                                                           });
    // Line 8 twice; then line 5, once but dearer than line 1's once.
    EXPECT_EQ(figures.linesMissedMost(3), (std::vector<int>{8, 5, 1}));
    EXPECT_EQ(figures.linesMissedMost(2), (std::vector<int>{8, 5}));
    EXPECT_TRUE(SessionFigures{}.linesMissedMost(3).empty());
}

std::string per100(std::int64_t sum, int hands) {
    return decimalText(sum * 5 * 100, drawDenominator * hands, 4) + " coins per 100 hands";
}

TEST(SessionFiguresText, SayWhatIsTaughtWhatIsCountedAndWhatItCost) {
    const std::vector<std::string> chart = sessionFiguresLines(playAll(Teaching::Chart, session), 72);
    for (const std::string& line : chart) EXPECT_LE(line.size(), 72u) << line;
    const std::vector<std::string> expected{
        "Taught                            the chart's play (--teach chart)",
        "Hands judged                      6  (fresh, drilled and your own cards)",
        "Try-agains and replays            1  (not counted)",
        "Reviews of past mistakes          2, 1 right",
        "Without a mistake                 2  (33.3 %)",
        "Mistakes                          4  (2 major, 0 minor, 2 at no cost)",
        "Lost against the chart's hold     " +
            per100(costAgainstChart("Jc Jd 4s 7h 9c", "DDDDD") + costAgainstChart("Kc Qd Js Th 3c", "HHHDD"), 6),
        "Best play beats the chart by      " + per100(2 * appraise(highCards).chartGivesUp(), 6),
        "Chart lines missed most:",
    };
    ASSERT_EQ(chart.size(), expected.size() + 3);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(chart[i], expected[i]);
    // A line missed is named by the clause of its latest miss: the kicker beside four of a kind.
    EXPECT_TRUE(chart[11].starts_with("  1. Four of a kind: keep the four.  1 time, 0.0000 coins")) << chart[11];

    const std::vector<std::string> exact = sessionFiguresLines(playAll(Teaching::Exact, session), 72);
    EXPECT_EQ(exact[0], "Taught                            the best play (--teach exact)");
    EXPECT_EQ(exact[5], "Mistakes                          3  (3 major, 0 minor)");
    EXPECT_TRUE(exact[6].starts_with("Lost against the best play        ")) << exact[6];
    EXPECT_EQ(exact[7], "  of which keeping the chart's    " + per100(appraise(highCards).chartGivesUp(), 6));
}

TEST(SessionFiguresText, SaysSoWhenNothingWasCounted) {
    const std::vector<std::string> lines = sessionFiguresLines(SessionFigures{}, 72);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Hands judged                      0  (fresh, drilled and your own cards)");
    EXPECT_EQ(lines[2], "No hand counted yet: the figures start with the first hand you play.");
}

}  // namespace
}  // namespace dw::test
