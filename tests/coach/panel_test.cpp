#include "coach/panel.hpp"

#include <gtest/gtest.h>

#include <random>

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

void expectRows(const CoachPanel& panel, const std::vector<Row>& expected) {
    ASSERT_EQ(panel.holds.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PanelHold& hold = panel.holds[i];
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(hold.label, expected[i].label);
        EXPECT_EQ(holdPattern(hold.held), expected[i].hold);
        EXPECT_EQ(hold.remark, expected[i].remark);
        EXPECT_EQ(hold.remarkWarns, expected[i].warns);
        // Every row shows the five cards dealt; the hold marks some of them.
        EXPECT_EQ(hold.cards, panel.holds[0].cards);
        EXPECT_EQ(hold.worth, coinsText(appraise(cardsText(hold.cards)).worthOf(hold.held).worth));
    }
}

// A hold played on a deal, judged as the game judges it: the chart's verdict allows the other
// ten of K Q J 10 with two tens.
PlayAppraisal played(const char* hand, const char* hold, Teaching teaching) {
    const DealAppraisal deal = appraise(hand);
    const HeldSet held = heldOf(hold);
    const bool otherTen = std::string_view(hand) == "Tc Ts Jd Qs Kh" && std::string_view(hold) == "DHHHH";
    return appraisePlay(deal, held, held != deal.chart.held && !otherTen, teaching);
}

CoachPanel judged(const char* hand, const char* hold, Teaching teaching = Teaching::Chart) {
    return verdictPanel(played(hand, hold, teaching));
}

std::string costAgainstChart(const char* hand, const char* hold) {
    return differenceText(played(hand, hold, Teaching::Chart).costAgainstChart());
}

std::string chartGivesUp(const char* hand) { return differenceText(appraise(hand).chartGivesUp()); }

std::string outcomesOf(const char* hand, const char* hold) {
    return outcomesText(appraise(hand).outcomesOf(heldOf(hold)), panelRemarkWidth);
}

constexpr const char* highCards = "2c Qc Kc As Js";  // the chart keeps Q K suited; A J Q K is worth more

TEST(CoachPanel, TeachingTheChartFollowingItIsRightWhereverItGivesUpValue) {
    expectRows(judged("Jc Jd 4s 7h 9c", "HHDDD"), {
        {"YOURS", "HHDDD", "RIGHT: the chart's hold", false},
        {"CHART", "HHDDD", "line 5, the hold you kept", false},
    });
    // The chart gives something up here: that is a note on the chart, not the player's error.
    expectRows(judged(highCards, "DHHDD"), {
        {"YOURS", "DHHDD", "RIGHT: the chart's hold", false},
        {"CHART", "DHHDD", "line 14, the hold you kept", false},
        // A Q K J of mixed suits, one card drawn from 47: a ten makes the straight (4 draws),
        // one of the 12 others of their values a high pair: 16 pay.
        {"BEST", "DHHHH", "+" + chartGivesUp(highCards) + ": pays 34.0 %, straight 1 in 11.8", false},
    });
}

TEST(CoachPanel, TeachingTheChartEveryOtherHoldIsWrongAndGradedAgainstTheChartsHold) {
    expectRows(judged("Jc Jd 4s 7h 9c", "DDDDD"), {
        {"YOURS", "DDDDD", "WRONG, MAJOR: " + costAgainstChart("Jc Jd 4s 7h 9c", "DDDDD") + " below the chart's hold",
         true},
        {"CHART", "HHDDD", "line 5; yours is line 26, below it", false},
    });
    expectRows(judged("Kc Qd Js Th 3c", "HHHDD"), {
        {"YOURS", "HHHDD", "WRONG, MAJOR: " + costAgainstChart("Kc Qd Js Th 3c", "HHHDD") + " below the chart's hold",
         true},
        {"CHART", "HHHHD", "line 8; yours is line 19, below it", false},
    });
    // Worth more than the chart's hold, and still not what the chart teaches.
    const CoachPanel better = judged(highCards, "DHHHH");
    expectRows(better, {
        {"YOURS", "DHHHH", "WRONG by the chart, though " + chartGivesUp(highCards) + " more", true},
        {"CHART", "DHHDD", "line 14; yours is line 15, below it", false},
        {"BEST", "DHHHH", better.holds[2].remark, false},
    });
    // Worth just as much: the kicker kept beside four of a kind.
    expectRows(judged("9s 9h 9d 9c Kd", "HHHHH"), {
        {"YOURS", "HHHHH", "WRONG by the chart, though worth as much", true},
        {"CHART", "HHHHD", "line 1; yours is no line of the chart", false},
    });
    // A king and a six of one suit are no holding: the king alone is line 24.
    expectRows(judged("Kh 6h 2c 8d 9s", "HHDDD"), {
        {"YOURS", "HHDDD", "WRONG, MAJOR: " + costAgainstChart("Kh 6h 2c 8d 9s", "HHDDD") + " below the chart's hold",
         true},
        {"CHART", "HDDDD", "line 24; yours is no line of the chart", false},
    });
    // The other ten of K Q J 10 with two tens is as good, and the chart's verdict allows it.
    expectRows(judged("Tc Ts Jd Qs Kh", "DHHHH"), {
        {"YOURS", "DHHHH", "RIGHT: as good as the chart's hold", false},
        {"CHART", "HDHHH", "line 8; yours is as good", false},
    });
}

TEST(CoachPanel, TeachingExactPlayAHoldIsWrongOnlyWhenItIsWorthLessThanTheBest) {
    const std::string below = differenceText(appraise(highCards).chartGivesUp());
    const CoachPanel chartsHold = judged(highCards, "DHHDD", Teaching::Exact);
    expectRows(chartsHold, {
        {"YOURS", "DHHDD", "WRONG, MAJOR: " + below + " below the best", true},
        {"CHART", "DHHDD", "line 14, " + below + " below the best", false},
        {"BEST", "DHHHH", chartsHold.holds[2].remark, false},
    });
    const CoachPanel best = judged(highCards, "DHHHH", Teaching::Exact);
    EXPECT_EQ(best.holds[0].remark, "BEST PLAY; the chart keeps others");
    EXPECT_FALSE(best.holds[0].remarkWarns);
    // Holds of equal worth are never wrong.
    expectRows(judged("9s 9h 9d 9c Kd", "HHHHH", Teaching::Exact), {
        {"YOURS", "HHHHH", "BEST PLAY; the chart keeps others", false},
        {"CHART", "HHHHD", "line 1; yours is no line of the chart", false},
    });
    expectRows(judged("Jc Jd 4s 7h 9c", "HHDDD", Teaching::Exact), {
        {"YOURS", "HHDDD", "BEST PLAY", false},
        {"CHART", "HHDDD", "line 5, the hold you kept", false},
    });
}

TEST(CoachPanel, AdviceShowsTheHoldTaughtFirst) {
    const CoachPanel chartBest = advicePanel(appraise("Ts Js Qs Ks 3d"), Teaching::Chart);
    expectRows(chartBest, {{"CHART", "HHHHD", "line 2, a best hold", false}});
    EXPECT_EQ(advicePanel(appraise("Ts Js Qs Ks 3d"), Teaching::Exact), chartBest);

    const std::string chartRemark = "line 14, " + chartGivesUp(highCards) + " below the best";
    const CoachPanel chart = advicePanel(appraise(highCards), Teaching::Chart);
    ASSERT_EQ(chart.holds.size(), 2u);
    expectRows(chart, {{"CHART", "DHHDD", chartRemark, false}, {"BEST", "DHHHH", chart.holds[1].remark, false}});
    EXPECT_TRUE(chart.holds[1].remark.starts_with("+" + chartGivesUp(highCards) + ": pays ")) << chart.holds[1].remark;
    const CoachPanel exact = advicePanel(appraise(highCards), Teaching::Exact);
    expectRows(exact, {{"BEST", "DHHHH", chart.holds[1].remark, false}, {"CHART", "DHHDD", chartRemark, false}});
    EXPECT_EQ(exact.chartLine, 14);
    EXPECT_EQ(exact.clause, chartRowClause(52));
}

// What a hold ends as, counted by hand: four to a royal flush of spades with a three beside
// it, the three drawn. Of the 47 cards: the ace of spades makes the royal, the nine of spades
// a straight flush, the 7 other spades a flush, the 3 other aces and nines a straight, and
// the 9 other jacks, queens and kings a high pair: 24 draws pay.
TEST(CoachPanel, SaysWhatAHoldEndsAs) {
    const HoldOutcomes royalDraw = appraise("Ts Js Qs Ks 3d").outcomesOf(heldOf("HHHHD"));
    EXPECT_EQ(royalDraw.draws, 47);
    EXPECT_EQ(royalDraw.paying, 24);
    EXPECT_EQ(royalDraw.top, PayLine::RoyalFlush);
    EXPECT_EQ(royalDraw.topDraws, 1);
    EXPECT_EQ(outcomesText(royalDraw, panelRemarkWidth), "pays 51.1 %, royal flush 1 in 47");
    EXPECT_EQ(outcomesText(royalDraw, 20), "pays 51.1 %");
    EXPECT_EQ(outcomesOf("7s 7h 7d 2c 2s", "HHHHH"), "always full house");
    // Two pair, the fifth card drawn: a full house on 4 of the 47, else the two pair.
    EXPECT_EQ(outcomesOf("7s 7h 2d 2c Ks", "HHHHD"), "pays 100.0 %, full house 1 in 11.8");
    // Four low cards of no use kept: a pair of the fifth card's value pays nothing.
    EXPECT_EQ(outcomesText(HoldOutcomes{47, 0, PayLine::Loser, 0}, panelRemarkWidth), "never pays");
}

// Every remark fits its row, on deals of every kind and every hold, whatever is taught.
TEST(CoachPanel, EveryRemarkFitsItsRow) {
    std::mt19937 random(25);
    for (int deal = 0; deal < 300; ++deal) {
        std::vector<Card> deck;
        for (Card card = 1; card <= 52; ++card) deck.push_back(card);
        std::shuffle(deck.begin(), deck.end(), random);
        const DealtCards cards{deck[0], deck[1], deck[2], deck[3], deck[4]};
        const DealAppraisal appraisal = appraise(cardsText(cards));
        for (const Teaching teaching : {Teaching::Chart, Teaching::Exact}) {
            std::vector<CoachPanel> panels{advicePanel(appraisal, teaching)};
            for (HeldSet held = 0; held < holdCount; ++held) {
                panels.push_back(verdictPanel(appraisePlay(appraisal, held, held != appraisal.chart.held, teaching)));
            }
            for (const CoachPanel& panel : panels) {
                EXPECT_LE(panel.clause.size(), longestClause);
                for (const PanelHold& hold : panel.holds) {
                    EXPECT_LE(hold.remark.size(), panelRemarkWidth) << cardsText(cards) << ": " << hold.remark;
                }
            }
        }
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
