#include "coach/chart_lines.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "advisor/chart.hpp"
#include "cards/shown_hand.hpp"

namespace dw::test {
namespace {

// The numbered lines of the chart pages of an instruction file, each joined into one line:
// "  N. words" starts a line, deeper-indented lines continue it.
std::map<int, std::string> chartLinesOfFile(const std::string& name) {
    std::ifstream in(std::string(DEALWISE_SOURCE_DIR) + "/data/" + name);
    std::map<int, std::string> lines;
    const std::regex numbered(R"(^ {1,3}(\d{1,2})\. (.*)$)");
    const std::regex continued(R"(^ {6}(\S.*)$)");
    bool inChart = false;
    int current = 0;
    std::smatch match;
    for (std::string text; std::getline(in, text);) {
        if (text.find("LEARNING THE CHART") != std::string::npos) inChart = true;
        if (text.find("HOW TO LEARN THE CHART") != std::string::npos) inChart = false;
        if (!inChart) continue;
        if (std::regex_match(text, match, numbered)) {
            current = std::stoi(match[1]);
            lines[current] = match[2];
        } else if (current != 0 && std::regex_match(text, match, continued)) {
            lines[current] += " " + std::string(match[1]);
        } else {
            current = 0;
        }
    }
    return lines;
}

TEST(ChartLines, AreWordForWordTheChartOfBothInstructionFiles) {
    for (const char* file : {"dwsinstr.txt", "dwsinstr.doc"}) {
        SCOPED_TRACE(file);
        const std::map<int, std::string> taught = chartLinesOfFile(file);
        ASSERT_EQ(taught.size(), static_cast<std::size_t>(chartLineCount));
        for (const auto& [line, text] : taught) {
            SCOPED_TRACE(line);
            EXPECT_EQ(chartLineText(line), text);
        }
    }
    EXPECT_EQ(chartLineText(0), "");
    EXPECT_EQ(chartLineText(chartLineCount + 1), "");
}

TEST(ChartLines, EveryRowBelongsToALineInTheChartsOrder) {
    int previous = 1;
    for (int row = 1; row <= chartRowCount; ++row) {
        const int line = chartLineOfRow(row);
        SCOPED_TRACE(row);
        EXPECT_GE(line, previous);
        EXPECT_LE(line, previous + 1);
        previous = line;
    }
    EXPECT_EQ(chartLineOfRow(1), 1);
    EXPECT_EQ(chartLineOfRow(chartRowCount), chartLineCount);
}

// One hand for each line, read the way the instructions describe it.
TEST(ChartLines, NameTheHoldingThatDecidesAHand) {
    struct Case {
        const char* hand;
        int line;
    };
    const Case cases[] = {
        {"7s 7h 7d 2c 2s", 1},   // full house
        {"9c 9h 9d 4c Kd", 1},   // three of a kind
        {"Ts Js Qs Ks 3d", 2},   // four to a royal
        {"Ts Js Qs Ks 3s", 2},   // four to a royal, out of a flush
        {"2h 6h 9h Jh Kh", 3},   // a flush
        {"5c 6s 7d 8h 9c", 3},   // a straight
        {"5d 6d 7d 8d Kc", 4},   // four to a straight flush
        {"Jc Jd 4s 7h 9c", 5},   // a high pair
        {"Jh Qh Kh 4c 7s", 6},   // three to a royal
        {"2s 5s 8s Ks 3d", 7},   // four to a flush
        {"Kc Qd Js Th 3c", 8},   // K Q J 10 unsuited
        {"4c 4d 9s Jh Ac", 9},   // a low pair
        {"9c Td Js Qh 3c", 10},  // 9 10 J Q
        {"9d Jd Qd 2c 5s", 11},  // 9 J Q suited
        {"3c 4d 5s 6h Jc", 12},  // four in a row, top card ten or lower
        {"4h 5h 6h Jc 2s", 13},  // three suited in a row
        {"Qs Ks 3c 6d 8h", 14},  // two suited face cards
        {"Ac Kd Qs Jh 4c", 15},  // A K Q J unsuited
        {"Ad Kd 4c 7s 9h", 16},  // an ace and a suited face card
        {"4c 5c 7c Jd 2h", 17},  // three to a straight flush with one gap
        {"9c Jd Qs Kh 3c", 18},  // 9 J Q K
        {"Jc Qd Ks 3h 6c", 19},  // J Q K unsuited
        {"Jh Th 2c 5d 7s", 20},  // J 10 suited
        {"Jc Kd 2s 5h 7c", 21},  // two face cards
        {"Qh Th 2c 5d 7s", 22},  // Q 10 suited, the queen highest
        {"Ac Jd 2s 5h 7c", 23},  // an ace and a face card
        {"Kc 2d 5s 7h 9c", 24},  // one high card
        {"2c 5c 6c 8d Th", 25},  // three to a straight flush with two gaps
        {"2c 5d 7s 8h Tc", 26},  // nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const ShownHand hand = shownHand(c.hand);
        EXPECT_EQ(chartLineOfRow(adviseHand(hand.values, hand.suits).row), c.line);
    }
}

}  // namespace
}  // namespace dw::test
