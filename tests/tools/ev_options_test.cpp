#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/analyze_cli.hpp"
#include "tools/cli_runner.hpp"

namespace dw::test {
namespace {

using namespace tools;

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(EvOptions, BadValuesAndCombinationsAreRefused) {
    struct Case {
        std::vector<const char*> args;
        const char* err;
    };
    const Case cases[] = {
        // pay lists
        {{"--game", "--pay", "800,50,25,9,6,4,3,2"},
         "option --pay: the pay list needs 9 numbers separated by commas (royal flush down to high pair), "
         "got 8: \"800,50,25,9,6,4,3,2\""},
        {{"--game", "--pay=800,50,25,9,6,4,3,2,x"}, "option --pay: pay 9 (high pair) is not a whole number of coins: \"x\""},
        {{"--ev", "--pay", "800,50,,9,6,4,3,2,1", "Tc Ts Jd Qs Kh"}, "option --pay: pay 3 (four of a kind) is empty"},
        {{"--game", "--pay", "800,50,25,9,6,4,3,2,-1"}, "option --pay: pay 9 (high pair) is not a whole number of coins: \"-1\""},
        {{"--game", "--pay=1000000,50,25,9,6,4,3,2,1"},
         "option --pay: pay 1 (royal flush) is above 100000 coins: \"1000000\""},
        {{"--game", "--pay"}, "option --pay needs a value (LIST)"},
        // holds
        {{"--ev", "--hold", "HHHH", "Tc Ts Jd Qs Kh"},
         "option --hold: a hold is five letters, H to hold or D to discard, one per card in shown order: \"HHHH\""},
        {{"--ev", "--hold=HHXHH", "Tc Ts Jd Qs Kh"},
         "option --hold: a hold is five letters, H to hold or D to discard, one per card in shown order: \"HHXHH\""},
        {{"--ev", "--hold", "HDHHHH", "Tc Ts Jd Qs Kh"},
         "option --hold: a hold is five letters, H to hold or D to discard, one per card in shown order: \"HDHHHH\""},
        // options that need or exclude one another
        {{"--hold", "HHHHH", "Tc Ts Jd Qs Kh"}, "--hold grades a hold of --ev and needs it"},
        {{"--pay", "800,50,25,8,5,4,3,2,1", "Tc Ts Jd Qs Kh"},
         "--pay changes the values of --ev, --game and --chart and needs one of them"},
        {{"--ev", "--game"}, "choose one of --ev, --game and --chart"},
        {{"--ev", "--chart"}, "choose one of --ev, --game and --chart"},
        {{"--chart", "--game"}, "choose one of --ev, --game and --chart"},
        {{"--game", "Tc Ts Jd Qs Kh"}, "--game analyses every deal and takes no hands"},
        {{"--chart", "Tc Ts Jd Qs Kh"}, "--chart makes the machine's chart and takes no hands"},
        {{"--chart", "--hold", "HHHHH"}, "--hold grades a hold of --ev and needs it"},
        {{"--chart=yes"}, "option --chart takes no value"},
        {{"--game=yes"}, "option --game takes no value"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* arg : c.args) shown += std::string(arg) + " ";
        SCOPED_TRACE(shown);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "dealwise-analyze: " + std::string(c.err) + " (try --help)\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(EvOptions, EvValuesEveryHandTheSameWhicheverWayItIsCounted) {
    // The first hand is counted by a pass over the deck, the next ones from the tables.
    const Outcome r = run({"--ev", "--hold", "hhhhh", "Tc Ts Jd Qs Kh", "2c Qc Kc As Js", "Tc Ts Jd Qs Kh"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(countOf(r.out, "\nbest   "), 3U) << r.out;
    EXPECT_EQ(countOf(r.out, "yours  HHHHH  Tc Ts Jd Qs Kh  0.000000 coins  costs 4.361702 coins, MAJOR\n"), 2U) << r.out;
    const std::size_t second = r.out.find("2c Qc Kc As Js  five coins bet");
    const std::size_t third = r.out.find("Tc Ts Jd Qs Kh  five coins bet", 1);
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    EXPECT_EQ(r.out.substr(0, second), r.out.substr(third));
}

// --hold grades the hold against the best: BEST where none is worth more (a hold of equal
// worth too), MINOR under 0.05 coins, MAJOR from there on. On 6h Td 4d Kd 2c the king and
// ten of diamonds are the best; the king alone, the chart's hold, 0.006616 coins below.
TEST(EvOptions, HoldIsGradedAgainstTheBest) {
    struct Case {
        const char* hand;
        const char* hold;
        const char* ending;
    };
    const Case cases[] = {
        {"6h Td 4d Kd 2c", "DHDHD", "costs 0.000000 coins, BEST\n"},
        {"6h Td 4d Kd 2c", "DDDHD", "costs 0.006616 coins, MINOR\n"},
        {"6h Td 4d Kd 2c", "HHHHH", ", MAJOR\n"},
        {"9s 9h 9d 9c Kd", "HHHHH", "costs 0.000000 coins, BEST\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + c.hold);
        const Outcome r = run({"--ev", "--hold", c.hold, c.hand});
        EXPECT_EQ(r.status, 0);
        const std::size_t yours = r.out.find("\nyours  ");
        ASSERT_NE(yours, std::string::npos) << r.out;
        const std::string line = r.out.substr(yours + 1, r.out.find('\n', yours + 1) - yours);
        EXPECT_TRUE(line.ends_with(c.ending)) << line;
    }
}

TEST(EvOptions, EvReadsStandardInputAndNamesBadLines) {
    const Outcome r = run({"--ev", "--pay", "800,50,25,8,5,4,3,2,1"}, "2h 5h 9h Kh 3s\nTc Ts\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dealwise-analyze: line 2: only 2 cards, a hand has five\n");
    EXPECT_NE(r.out.find("pays 800,50,25,8,5,4,3,2,1 per coin"), std::string::npos) << r.out;
    // Nine hearts fill the flush at 5 a coin, three kings pair the king.
    EXPECT_NE(r.out.find("HHHHD  2h 5h 9h Kh       5.106383  1.021277  48/47"), std::string::npos) << r.out;
}

TEST(EvOptions, GameAnalysesTheMachineOfTheGivenPayTable) {
    const Outcome r = run({"--game", "--pay", "800,50,25,8,5,4,3,2,1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("2598960 deals"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("pays 800,50,25,8,5,4,3,2,1 per coin"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("(97.2984 %)"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace dw::test
