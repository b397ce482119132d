#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cards/shown_hand.hpp"
#include "ev/brute_force.hpp"
#include "ev/game_report.hpp"
#include "ev/hand_report.hpp"
#include "ev/report_text.hpp"
#include "ev/shared_tables.hpp"
#include "support/text_lines.hpp"

namespace dw::test {
namespace {

std::vector<std::string> matching(const std::vector<std::string>& lines, const std::regex& pattern) {
    std::vector<std::string> found;
    for (const auto& line : lines) {
        if (std::regex_search(line, pattern)) found.push_back(line);
    }
    return found;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string reportFor(const char* hand, const EvSettings& settings) {
    const DealtCards cards = shownHand(hand).cards;
    return handValuesReport(cards, countHolds(sharedTables(), cards), settings);
}

TEST(HandReport, ListsAllHoldsBestFirstAndGradesThePlayersHold) {
    EvSettings settings;
    settings.playerHold = heldAll;
    const std::string report = reportFor("Tc Ts Jd Qs Kh", settings);
    const auto holds = matching(linesOf(report), std::regex("^[HD]{5}  "));
    ASSERT_EQ(holds.size(), 32U) << report;
    // 41/47 per coin: eight cards fill the straight, nine pair a face card.
    EXPECT_EQ(holds[0], "HDHHH  Tc Jd Qs Kh       4.361702  0.872340  41/47            best  chart");
    EXPECT_EQ(holds[31], "HHHHH  Tc Ts Jd Qs Kh    0.000000  0.000000  0                yours");
    double previous = 1e9;
    for (const auto& line : holds) {
        const double coins = std::stod(line.substr(23, 10));
        EXPECT_LE(coins, previous) << line;
        previous = coins;
    }
    EXPECT_TRUE(contains(report, "best   HDHHH  Tc Jd Qs Kh     4.361702 coins\n")) << report;
    EXPECT_TRUE(contains(report, "chart  HDHHH  Tc Jd Qs Kh     4.361702 coins  row 38 (K Q J T), costs 0.000000 coins\n"))
        << report;
    EXPECT_TRUE(contains(report, "yours  HHHHH  Tc Ts Jd Qs Kh  0.000000 coins  costs 4.361702 coins, MAJOR\n")) << report;
}

TEST(HandReport, WhatTheChartCostsWhereItHoldsLess) {
    // The chart keeps the suited king and queen; all four high cards are worth more.
    const char* hand = "2c Qc Kc As Js";
    const DealtCards cards = shownHand(hand).cards;
    const PaySchedule schedule = defaultPaySchedule();
    std::string error;
    const HeldSet chartHeld = *parseHoldPattern("DHHDD", error);
    const HeldSet bestHeld = *parseHoldPattern("DHHHH", error);
    const HoldValue chartValue = holdValue(bruteForceHold(cards, chartHeld), chartHeld, schedule);
    const HoldValue bestValue = holdValue(bruteForceHold(cards, bestHeld), bestHeld, schedule);
    ASSERT_GT(bestValue.scaled(), chartValue.scaled());

    EvSettings settings;
    settings.playerHold = bestHeld;
    const std::string report = reportFor(hand, settings);
    EXPECT_TRUE(contains(report, "chart  DHHDD  Qc Kc  ")) << report;
    EXPECT_TRUE(contains(report, "row 52 (2 suited face cards, the top two, ace aside), costs " +
                                     fiveCoinText(bestValue.scaled() - chartValue.scaled()) + " coins\n"))
        << report;
    EXPECT_TRUE(contains(report, "best   DHHHH  Qc Kc As Js  ")) << report;
    EXPECT_TRUE(contains(report, "costs 0.000000 coins\n")) << report;
}

TEST(HandReport, ValuesFollowThePayTable) {
    struct Case {
        const char* pays;
        const char* fourFlush;  // 2h 5h 9h Kh held: nine hearts make a flush, three kings a pair
    };
    const Case cases[] = {
        {"800,50,25,9,6,4,3,2,1", "HHHHD  2h 5h 9h Kh       6.063830  1.212766  57/47"},
        {"800,50,25,8,5,4,3,2,1", "HHHHD  2h 5h 9h Kh       5.106383  1.021277  48/47"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pays);
        std::string error;
        EvSettings settings;
        settings.schedule = *parsePaySchedule(c.pays, error);
        const std::string report = reportFor("2h 5h 9h Kh 3s", settings);
        EXPECT_TRUE(contains(report, std::string("pays ") + c.pays + " per coin")) << report;
        EXPECT_TRUE(contains(report, c.fourFlush)) << report;
    }
}

TEST(GameReport, PrintsReturnsFinalHandsEveryRowAndTheDearestDeals) {
    const std::string report = gameReport(sharedGame());
    const auto lines = linesOf(report);
    EXPECT_TRUE(contains(report, "  best play   19842315923796 / 19933230517200 = 0.995439043695  (99.5439 %)\n"))
        << report;
    EXPECT_EQ(matching(lines, std::regex("^  chart       [0-9]+ / 19933230517200 = 0\\.99[0-9]{10}  ")).size(), 1U);
    EXPECT_TRUE(contains(report, "royal flush                         493512264  0.000024758268")) << report;
    EXPECT_TRUE(contains(report, "nothing (low pair included)    10872274993896  0.545434669233")) << report;
    const auto rows = matching(lines, std::regex("^ {0,2}[0-9]{1,2}  [a-zA-Z0-9]"));
    ASSERT_EQ(rows.size(), 73U) << report;
    EXPECT_EQ(rows[0].substr(0, 16), "  1  royal flush");
    EXPECT_EQ(rows[72].substr(0, 18), " 73  anything else");
    EXPECT_EQ(matching(lines, std::regex("^     all rows +2598960 ")).size(), 1U) << report;
    const auto dearest = matching(lines, std::regex("^([2-9TJQKA][csdh] ){5} +[0-9]+ +[0-9]+  "));
    EXPECT_EQ(dearest.size(), 10U) << report;
}

}  // namespace
}  // namespace dw::test
