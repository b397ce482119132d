// The analyzer on every machine: --machine and --machines, the best hold's answers, the
// joker's letters, pays read by the machine's lines, and --game as data.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ev/exact_decimal.hpp"
#include "ev/shared_tables.hpp"
#include "support/text_lines.hpp"
#include "tools/cli_runner.hpp"

namespace dw::test {
namespace {

TEST(MachineOptions, AMachineIsNamedByEitherNameInAnyCase) {
    const Outcome byShortName = run({"--machine", "fpdw", "2c 2s 5h 9d Kc"});
    EXPECT_EQ(byShortName.status, 0);
    EXPECT_EQ(byShortName.out, "2c 2s 5h 9d Kc  HHDDD  best  ThreeOfAKind\n");
    for (const char* name : {"full pay deuces wild", "Full Pay Deuces Wild", "FULLPAYDEUCESWILD", "FPDW"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run({"--machine", name, "2c 2s 5h 9d Kc"}).out, byShortName.out);
    }
    // A named machine's values name no chart line: none is made for them before they are given.
    EXPECT_EQ(run({"--machine", "job85", "--ev", "Tc Ts Jd Qs Kh"}).out.find("line "), std::string::npos);
    // The trainer's machine named is the plain analyzer, byte for byte.
    EXPECT_EQ(run({"--machine", "job96", "--ev", "Tc Ts Jd Qs Kh"}).out, run({"--ev", "Tc Ts Jd Qs Kh"}).out);
    EXPECT_EQ(run({"--machine=9/6 jacks or better", "--game"}).out, run({"--game"}).out);
}

TEST(MachineOptions, WhatDoesNotGoTogetherIsRefused) {
    struct Case {
        std::vector<const char*> args;
        const char* err;
    };
    const char* const listsOnly = "--machines lists every machine at its own pays and takes no hands, --machine, --pay, "
                                  "--ev, --hold, --game or --chart";
    const Case cases[] = {
        {{"--machine", "deuces", "Tc Ts Jd Qs Kh"}, "option --machine: no machine is called \"deuces\" (--machines lists them)"},
        {{"--machines", "Tc Ts Jd Qs Kh"}, listsOnly},
        {{"--machines", "--machine", "jp"}, listsOnly},
        {{"--machines", "--game"}, listsOnly},
        // a pay list is read by the lines of the machine named, wherever it is named
        {{"--pay", "800,50,25,9,6,4,3,2,1", "--machine", "fpdw", "--game"},
         "option --pay: the pay list needs 10 numbers separated by commas (natural royal flush down to three of a "
         "kind), got 9: \"800,50,25,9,6,4,3,2,1\""},
        {{"--machine", "ddb96", "--ev", "--pay", "800,50,400,160,160,80,50,9,6,4,3,1,y", "Ac Ad Ah 3s Kc"},
         "option --pay: pay 13 (high pair) is not a whole number of coins: \"y\""},
        // the chart's answers do not look at the pays
        {{"--machine", "job96", "--pay", "800,50,25,8,5,4,3,2,1", "Tc Ts Jd Qs Kh"},
         "--pay changes the values of --ev, --game and --chart and needs one of them"},
        // charts are made for the lines of jacks or better
        {{"--machine", "ddb96", "--chart"},
         "--chart makes charts of the jacks-or-better lines only, so far (job96 or job85, at any pays)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "dealwise-analyze: " + std::string(c.err) + " (try --help)\n");
    }
}

// A machine without the trainer's chart answers with its best hold; the pays it is given
// decide which that is.
TEST(MachineOptions, TheBestHoldIsTheAnswerInEveryFormat) {
    EXPECT_EQ(run({"--machine", "fpdw", "--format=tsv", "2c 2s 5h 9d Kc"}).out,
              "2c 2s 5h 9d Kc\tHHDDD\t2c 2s\t\tThreeOfAKind\t\t\t\n");
    EXPECT_EQ(run({"--machine", "fpdw", "--format=json", "2c 2s 5h 9d Kc"}).out,
              "{\"cards\": [\"2c\", \"2s\", \"5h\", \"9d\", \"Kc\"], \"hold\": \"HHDDD\", \"held\": [\"2c\", \"2s\"], "
              "\"row\": null, \"category\": \"ThreeOfAKind\", \"version\": 2}\n");
    // Three hearts are thrown away at the published pays, and kept where a flush pays 40.
    EXPECT_EQ(run({"--machine", "fpdw", "3h 6h 9h Jc Kd"}).out, "3h 6h 9h Jc Kd  DDDDD  best  Nothing\n");
    EXPECT_EQ(run({"--machine", "fpdw", "--pay", "800,200,25,15,9,5,3,40,2,1", "3h 6h 9h Jc Kd"}).out,
              "3h 6h 9h Jc Kd  HHHDD  best  Nothing\n");
    // The answer's hold is the one --ev marks best, in TSV.
    for (const char* hand : {"Ac Ad Ah 3s Kc", "2c 2d 2h 2s Kc", "Jk Th Jh Qh 4c", "9c Qc Kc 8s Js"}) {
        SCOPED_TRACE(hand);
        const char* machine = std::string(hand).starts_with("Jk") ? "jp" : std::string(hand).starts_with("Ac") ? "ddb96" : "fpdw";
        const std::vector<std::string> answer = fieldsOf(linesOf(run({"--machine", machine, "--format=tsv", hand}).out)[0]);
        const std::vector<std::string> best =
            fieldsOf(linesOf(run({"--machine", machine, "--ev", "--format=tsv", hand}).out)[0]);
        EXPECT_EQ(best[7], "best");
        EXPECT_EQ(best[8], "");  // no chart row
        EXPECT_EQ(answer[1], best[1]);
    }
}

TEST(MachineOptions, TheJokerIsReadOnJokerPokerAloneAndWrittenJk) {
    const Outcome joker = run({"--machine", "jp", "--format=tsv", "x 9c Jc As 6s", "9c jK Jc As 6s"});
    EXPECT_EQ(joker.status, 0);
    EXPECT_EQ(joker.out,
              "Jk 9c Jc As 6s\tHHHDD\tJk 9c Jc\t\tKingsOrBetter\t\t\t\n"
              "9c Jk Jc As 6s\tHHHDD\t9c Jk Jc\t\tKingsOrBetter\t\t\t\n");
    const Outcome elsewhere = run({"--machine", "fpdw", "X 9c Jc As 6s", "2c 2s 5h 9d Kc"});
    EXPECT_EQ(elsewhere.status, 1);
    EXPECT_EQ(elsewhere.err,
              "dealwise-analyze: argument 1: the joker \"X\" is in no deck but joker poker's (--machine jp)\n");
    EXPECT_EQ(elsewhere.out, "2c 2s 5h 9d Kc  HHDDD  best  ThreeOfAKind\n");
    EXPECT_EQ(run({"--machine", "jp", "Jk X 9c 2s 3d"}).err,
              "dealwise-analyze: argument 1: the same card twice: \"Jk\" and \"X\"\n");
    // A jack is still a jack of its suit.
    EXPECT_EQ(run({"--machine", "jp", "Jc Jk Kd Ks 2h"}).out, "Jc Jk Kd Ks 2h  DHHHD  best  ThreeOfAKind\n");
}

// Lines piped in are answered in batches on every core, from tables built once.
TEST(MachineOptions, LinesFromAPipeAreAnsweredAsArgumentsAre) {
    for (const char* machine : {"jp", "nsud", "tdb97"}) {
        SCOPED_TRACE(machine);
        const std::vector<const char*> hands = {"Jk 9c Jc As 6s", "2c 2s 5h 9d Kc", "Ac Ad Ah 3s Kc", "Th Jh Qh Kh 2c"};
        const bool joker = std::string(machine) == "jp";
        std::string input;
        std::vector<const char*> arguments = {"--machine", machine};
        for (const char* hand : hands) {
            if (!joker && std::string(hand).starts_with("Jk")) continue;
            input += std::string(hand) + "\n";
            arguments.push_back(hand);
        }
        const Outcome piped = run({"--machine", machine}, input);
        EXPECT_EQ(piped.status, 0);
        EXPECT_EQ(piped.out, run(arguments).out);
        EXPECT_EQ(run({"--machine", machine, "--ev", "--format=json"}, input).out,
                  [&] {
                      std::vector<const char*> ev = arguments;
                      ev.push_back("--ev");
                      ev.push_back("--format=json");
                      return run(ev).out;
                  }());
    }
}

// --game of any machine, as text and as data, gives the figures of the whole-game analysis.
TEST(MachineOptions, TheWholeMachineAsTextAndAsData) {
    const Machine& joker = machineNamed("jp");
    const GameAnalysis& game = sharedGame(joker);
    const Outcome text = run({"--machine", "jp", "--game"});
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.starts_with(
        "every deal, exactly: 2869685 deals (150891 suit-distinct ones analysed), joker poker, five coins bet, pays "
        "800,200,100,50,20,7,5,3,2,1,1 per coin (natural royal flush down to kings or better)\n"
        "return per coin bet\n"
        "  best play   " +
        std::to_string(game.best.paid) + " / 24568865521200 = 1.006462966346  (100.6463 %)\n"))
        << text.out;
    EXPECT_NE(text.out.find("kings or better                 3487746690372  0.141957986923\n"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("chart"), std::string::npos);

    const std::string json = run({"--machine", "jp", "--game", "--format=json"}).out;
    EXPECT_NE(json.find("\"deals\": 2869685, \"dealClasses\": 150891, \"drawDenominator\": 8561520, "
                        "\"denominator\": 24568865521200"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"best\": {\"paid\": " + std::to_string(game.best.paid) + ", \"exact\": \"" +
                        fractionText(game.best.paid, game.denominator()) + "\", \"return\": 1.006462966346}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"chart\": null"), std::string::npos);
    EXPECT_NE(json.find("{\"name\": \"five of a kind\", \"key\": \"FiveOfAKind\", \"pays\": 200, \"best\": 2293355592}"),
              std::string::npos)
        << json;

    const std::vector<std::string> tsv = linesOf(run({"--machine", "jp", "--game", "--format=tsv"}).out);
    ASSERT_EQ(tsv.size(), 1U + 12U);
    EXPECT_EQ(tsv[0], "return\tbest\t" + std::to_string(game.best.paid) + "\t24568865521200\t1.006462966346");
    for (int line = 0; line < joker.lineCount; ++line) {
        SCOPED_TRACE(line);
        const std::vector<std::string> fields = fieldsOf(tsv[static_cast<std::size_t>(line) + 1]);
        ASSERT_EQ(fields.size(), 6U);
        EXPECT_EQ(fields[0], "line");
        EXPECT_EQ(fields[2], joker.lines[static_cast<std::size_t>(line)].key);
        EXPECT_EQ(fields[4], std::to_string(game.best.lines[line]));
        EXPECT_EQ(fields[5], "");
    }

    // The trainer's machine as data: both plays, every chart row, the costliest deals.
    const std::string jacks = run({"--game", "--format=json"}).out;
    EXPECT_NE(jacks.find("\"best\": {\"paid\": 19842315923796, "), std::string::npos) << jacks;
    EXPECT_NE(jacks.find("\"chart\": {\"paid\": "), std::string::npos);
    EXPECT_NE(jacks.find("{\"row\": 73, \"rule\": \"anything else\""), std::string::npos);
    const std::vector<std::string> jacksTsv = linesOf(run({"--game", "--format=tsv"}).out);
    ASSERT_EQ(jacksTsv.size(), 2U + 10U + 73U);
    EXPECT_TRUE(jacksTsv[1].starts_with("return\tchart\t"));
    EXPECT_EQ(jacksTsv[2], "line\troyal flush\tRoyalFlush\t800\t493512264\t" +
                               std::to_string(sharedGame().chart.lines[0]));
}

TEST(MachineOptions, TheMachinesAreListedWithTheirPaysAndWhatPerfectPlayReturns) {
    const Outcome tsv = run({"--machines", "--format=tsv"});
    EXPECT_EQ(tsv.status, 0);
    const std::vector<std::string> lines = linesOf(tsv.out);
    ASSERT_EQ(lines.size(), namedMachines().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Machine& machine = namedMachines()[i];
        SCOPED_TRACE(std::string(machine.name));
        const GameAnalysis& game = sharedGame(machine);
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        ASSERT_EQ(fields.size(), 7U);
        EXPECT_EQ(fields[0], machine.shortName);
        EXPECT_EQ(fields[1], machine.name);
        EXPECT_EQ(fields[3], std::to_string(machine.deckSize()));
        EXPECT_EQ(fields[4], payScheduleText(paysOf(machine)));
        EXPECT_EQ(fields[5], decimalText(game.best.paid, game.denominator(), 12));
        EXPECT_EQ(fields[6], fractionText(game.best.paid, game.denominator()));
    }
    const std::string text = run({"--machines"}).out;
    EXPECT_NE(text.find("full pay deuces wild  (fpdw; deuces wild, 52 cards)\n"
                        "  perfect play returns 100.7620 % = "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  natural royal flush 800, five of a kind 200, wild royal flush 100,"), std::string::npos);
    EXPECT_EQ(linesOf(run({"--machines", "--format=json"}).out).size(), namedMachines().size());
}

}  // namespace
}  // namespace dw::test
