// The answers for other programs: the fields of --format=tsv and --format=json, which are
// the program's interface, and that they say what the tables for people say.
#include "tools/answer_formats.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/analyze_cli.hpp"
#include "support/text_lines.hpp"
#include "tools/cli_runner.hpp"

namespace dw::test {
namespace {

using namespace tools;

TEST(AnswerFormats, AnAnswerHasItsFieldsInTheirOrder) {
    struct Case {
        const char* hand;
        const char* tsv;
        const char* json;
    };
    const Case cases[] = {
        {"Tc Ts Jd Qs Kh",
         "Tc Ts Jd Qs Kh\tHDHHH\tTc Jd Qs Kh\t38\tLowPair\t14\tDHHHH\tFour to a straight of mixed suits: 10 J Q K or "
         "J Q K A",
         R"({"cards": ["Tc", "Ts", "Jd", "Qs", "Kh"], "hold": "HDHHH", "held": ["Tc", "Jd", "Qs", "Kh"], "row": 38, )"
         R"("category": "LowPair", "chartLine": {"line": 14, "words": "Four to a straight of mixed suits: 10 J Q K or )"
         R"(J Q K A", "hold": "DHHHH", "held": ["Ts", "Jd", "Qs", "Kh"]}, "version": 2})"},
        // cards written one way however they were typed
        {"10h jd qS KC 5h",
         "Th Jd Qs Kc 5h\tHHHHD\tTh Jd Qs Kc\t38\tNothing\t14\tHHHHD\tFour to a straight of mixed suits: 10 J Q K or "
         "J Q K A",
         R"({"cards": ["Th", "Jd", "Qs", "Kc", "5h"], "hold": "HHHHD", "held": ["Th", "Jd", "Qs", "Kc"], "row": 38, )"
         R"("category": "Nothing", "chartLine": {"line": 14, "words": "Four to a straight of mixed suits: 10 J Q K or )"
         R"(J Q K A", "hold": "HHHHD", "held": ["Th", "Jd", "Qs", "Kc"]}, "version": 2})"},
        // a draw of five holds nothing
        {"2c 4d 6h 8s 9c # junk", "2c 4d 6h 8s 9c\tDDDDD\t\t73\tNothing\t32\tDDDDD\tNothing above: draw five new cards",
         R"({"cards": ["2c", "4d", "6h", "8s", "9c"], "hold": "DDDDD", "held": [], "row": 73, "category": "Nothing", )"
         R"("chartLine": {"line": 32, "words": "Nothing above: draw five new cards", "hold": "DDDDD", "held": []}, "version": 2})"},
        {"Ah Kh Qh Jh Th", "Ah Kh Qh Jh Th\tHHHHH\tAh Kh Qh Jh Th\t1\tRoyalFlush\t1\tHHHHH\tA royal flush",
         R"({"cards": ["Ah", "Kh", "Qh", "Jh", "Th"], "hold": "HHHHH", "held": ["Ah", "Kh", "Qh", "Jh", "Th"], )"
         R"("row": 1, "category": "RoyalFlush", "chartLine": {"line": 1, "words": "A royal flush", "hold": "HHHHH", )"
         R"("held": ["Ah", "Kh", "Qh", "Jh", "Th"]}, "version": 2})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        for (const bool fromInput : {false, true}) {
            SCOPED_TRACE(fromInput ? "standard input" : "argument");
            const auto answer = [&](const char* format) {
                return fromInput ? run({format}, std::string(c.hand) + "\n") : run({format, c.hand});
            };
            const Outcome tsv = answer("--format=tsv");
            EXPECT_EQ(tsv.status, 0);
            EXPECT_EQ(tsv.out, std::string(c.tsv) + "\n");
            const Outcome json = answer("--format=json");
            EXPECT_EQ(json.status, 0);
            EXPECT_EQ(json.out, std::string(c.json) + "\n");
            EXPECT_EQ(answer("--format=text").out, run({c.hand}).out);
        }
    }
}

// A hand that cannot be read is said on standard error in every format; in JSON it is an
// object among the answers too, in its place, so that a program that writes a hand and
// reads the answers finds one for every hand, from arguments, lines and --ev alike.
TEST(AnswerFormats, ABadHandIsAnErrorAndInJsonAnObjectInItsPlace) {
    const std::string tooLong(5000, 'x');
    struct Case {
        std::vector<const char*> args;
        std::string input;
        std::vector<std::string> badObjects;  // JSON: what stands between the good answers
        std::string err;
    };
    const Case cases[] = {
        {{}, "Tc Ts Jd Qs Kh\nTc Ts\n9s 9h 9d 9c Kd\n",
         {R"({"error": "only 2 cards, a hand has five", "line": 2, "version": 2})"},
         "dealwise-analyze: line 2: only 2 cards, a hand has five\n"},
        {{"Tc Ts Jd Qs Kh", "Tc Tc Jd Qs Kh", "9s 9h 9d 9c Kd"}, "",
         {R"({"error": "the same card twice: \"Tc\" and \"Tc\"", "argument": 2, "version": 2})"},
         "dealwise-analyze: argument 2: the same card twice: \"Tc\" and \"Tc\"\n"},
        {{"--ev"}, "Tc Ts Jd Qs Kh\n\x1b[2Jc Ts Jd Qs Kh\n9s 9h 9d 9c Kd\n",
         {R"j({"error": "unknown value in \"\\x1b[2Jc\" (values are A 2-9 T J Q K, or 10)", "line": 2, "version": 2})j"},
         "dealwise-analyze: line 2: unknown value in \"\\x1b[2Jc\" (values are A 2-9 T J Q K, or 10)\n"},
        {{}, "Tc Ts Jd Qs Kh\n" + tooLong + "\n9s 9h 9d 9c Kd\n",
         {R"({"error": "longer than 4096 bytes, which no hand is", "line": 2, "version": 2})"},
         "dealwise-analyze: line 2: longer than 4096 bytes, which no hand is\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        for (const char* format : {"--format=tsv", "--format=json"}) {
            SCOPED_TRACE(format);
            std::vector<const char*> args = c.args;
            args.push_back(format);
            const Outcome r = run(args, c.input);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, c.err);
            const bool ev = !c.args.empty() && std::string_view(c.args[0]) == "--ev";
            std::vector<std::string> lines = linesOf(r.out);
            if (std::string_view(format) == "--format=tsv") {
                EXPECT_EQ(lines.size(), ev ? 64u : 2u) << r.out;
                EXPECT_EQ(r.out.find("error"), std::string::npos);
                continue;
            }
            ASSERT_EQ(lines.size(), 3u) << r.out;
            EXPECT_TRUE(lines[0].starts_with("{\"cards\": [\"Tc\", ")) << lines[0];
            EXPECT_EQ(lines[1], c.badObjects[0]);
            EXPECT_TRUE(lines[2].starts_with("{\"cards\": [\"9s\", ")) << lines[2];
        }
    }
}

// One hold of the table --ev prints for people, by its columns.
struct TableHold {
    std::string hold, held, coins, perCoin, exact, marks;
};

std::vector<TableHold> tableHolds(const std::string& report) {
    const std::regex holdLine("^([HD]{5})  (.+?) +([0-9.]+)  ([0-9.]+)  ([0-9/]+)((?: +[a-z]+)*)$");
    std::vector<TableHold> holds;
    for (const std::string& line : linesOf(report)) {
        std::smatch m;
        if (!std::regex_match(line, m, holdLine)) continue;
        std::string marks = std::regex_replace(m[6].str(), std::regex("^ +"), "");
        marks = std::regex_replace(marks, std::regex(" +"), ",");
        holds.push_back({m[1], m[2] == "none" ? "" : m[2].str(), m[3], m[4], m[5], marks});
    }
    return holds;
}

// The same 32 holds in the same order with the same figures as the table, and their costs
// as the table's summary says them.
TEST(AnswerFormats, EvInTsvIsTheTableOneFieldAHold) {
    const char* hand = "2c Qc Kc As Js";
    const Outcome text = run({"--ev", "--hold", "HHHHH", hand});
    const Outcome tsv = run({"--ev", "--hold", "HHHHH", "--format=tsv", hand});
    ASSERT_EQ(tsv.status, 0);
    const std::vector<TableHold> table = tableHolds(text.out);
    const std::vector<std::string> lines = linesOf(tsv.out);
    ASSERT_EQ(table.size(), 32u) << text.out;
    ASSERT_EQ(lines.size(), 32u) << tsv.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        ASSERT_EQ(fields.size(), 11u);
        EXPECT_EQ(fields[0], hand);
        EXPECT_EQ(fields[1], table[i].hold);
        EXPECT_EQ(fields[2], table[i].held);
        EXPECT_EQ(fields[3], table[i].coins);
        EXPECT_EQ(fields[4], table[i].perCoin);
        EXPECT_EQ(fields[5], table[i].exact);
        EXPECT_EQ(fields[7], table[i].marks);
        EXPECT_EQ(fields[8], "52");
        // The line of the generated chart that decides, and its hold, on every line as the row.
        EXPECT_EQ(fields[9], "14");
        EXPECT_EQ(fields[10], "DHHHH");
    }
    EXPECT_EQ(fieldsOf(lines.front())[6], "0.000000") << "the best hold gives up nothing";
    EXPECT_NE(text.out.find("row 52 (2 suited face cards, the top two, ace aside), costs 0.151403 coins"), std::string::npos);
    EXPECT_EQ(fieldsOf(lines[2])[6], "0.151403");
    EXPECT_NE(text.out.find("line   DHHHH  Qc Kc As Js     2.978723 coins  line 14 (Four to a straight of mixed suits: "
                            "10 J Q K or J Q K A), costs 0.000000 coins"),
              std::string::npos);
    EXPECT_NE(text.out.find("yours  HHHHH  2c Qc Kc As Js  0.000000 coins  costs 2.978723 coins, MAJOR\n"), std::string::npos);
    EXPECT_EQ(fieldsOf(lines.back())[6], "2.978723");
}

// Each hand one object, on one line, with the figures of the TSV lines; from arguments and
// from standard input alike.
TEST(AnswerFormats, EvInJsonHoldsTheFiguresOfTheTsvLines) {
    const std::string hands = "2c Qc Kc As Js\n9s 9h 9d 9c Kd\n10h jd qs kc 5h\n";
    for (const bool fromInput : {false, true}) {
        SCOPED_TRACE(fromInput ? "standard input" : "arguments");
        const auto answer = [&](const char* format) {
            if (fromInput) return run({"--ev", "--hold=DDDDD", format}, hands);
            return run({"--ev", "--hold=DDDDD", format, "2c Qc Kc As Js", "9s 9h 9d 9c Kd", "10h jd qs kc 5h"});
        };
        const Outcome json = answer("--format=json");
        const Outcome tsv = answer("--format=tsv");
        ASSERT_EQ(json.status, 0);
        const std::vector<std::string> objects = linesOf(json.out);
        const std::vector<std::string> holdLines = linesOf(tsv.out);
        ASSERT_EQ(objects.size(), 3u);
        ASSERT_EQ(holdLines.size(), 3u * 32);
        const std::regex hold(
            R"re(\{"hold": "([HD]{5})", "held": \[([^\]]*)\], "coins": ([0-9.]+), "perCoin": ([0-9.]+), )re"
            R"re("exact": "([0-9/]+)", "cost": ([0-9.]+)\})re");
        for (std::size_t h = 0; h < objects.size(); ++h) {
            const std::string& object = objects[h];
            SCOPED_TRACE(object.substr(0, 60));
            const std::vector<std::string> first = fieldsOf(holdLines[32 * h]);
            std::string cards = "[\"" + std::regex_replace(first[0], std::regex(" "), "\", \"") + "\"]";
            EXPECT_TRUE(object.starts_with("{\"cards\": " + cards + ", \"pays\": [800,50,25,9,6,4,3,2,1], \"holds\": ["));
            std::size_t i = 32 * h;
            for (auto m = std::sregex_iterator(object.begin(), object.end(), hold); m != std::sregex_iterator(); ++m, ++i) {
                ASSERT_LT(i, 32 * (h + 1));
                const std::vector<std::string> fields = fieldsOf(holdLines[i]);
                EXPECT_EQ((*m)[1], fields[1]);
                EXPECT_EQ(std::regex_replace((*m)[2].str(), std::regex("\"|,"), ""), fields[2]);
                EXPECT_EQ((*m)[3], fields[3]);
                EXPECT_EQ((*m)[4], fields[4]);
                EXPECT_EQ((*m)[5], fields[5]);
                EXPECT_EQ((*m)[6], fields[6]);
            }
            EXPECT_EQ(i, 32 * (h + 1)) << "every hold";
            // The summary: the best hold, the chart's with its row, and the one given.
            std::string chartHold;
            std::string yoursCost;
            std::string lineCost;
            for (std::size_t k = 32 * h; k < 32 * (h + 1); ++k) {
                const std::vector<std::string> fields = fieldsOf(holdLines[k]);
                if (fields[7].find("chart") != std::string::npos) chartHold = fields[1] + "\", \"row\": " + fields[8];
                if (fields[7].find("yours") != std::string::npos) yoursCost = fields[6];
                if (fields[7].find("line") != std::string::npos) lineCost = fields[6];
            }
            EXPECT_NE(object.find("\"best\": \"" + first[1] + "\""), std::string::npos);
            EXPECT_NE(object.find("\"chart\": {\"hold\": \"" + chartHold + ", \"rule\": \""), std::string::npos);
            EXPECT_NE(object.find(", \"yours\": {\"hold\": \"DDDDD\", \"cost\": " + yoursCost + "}, \"chartLine\": "),
                      std::string::npos);
            // The generated chart's line, as the TSV lines name it, last before the version.
            EXPECT_NE(object.find("\"chartLine\": {\"line\": " + first[9] + ", \"words\": \""), std::string::npos);
            EXPECT_TRUE(object.ends_with("\"hold\": \"" + first[10] + "\", \"cost\": " + lineCost + "}, \"version\": 2}"));
        }
    }
}

TEST(AnswerFormats, AFormatIsOneOfThree) {
    struct Case {
        std::vector<const char*> args;
        const char* err;
    };
    const Case cases[] = {
        {{"--format=xml", "Tc Ts Jd Qs Kh"}, "option --format: the formats are text, tsv and json: \"xml\""},
        {{"--format=TSV", "Tc Ts Jd Qs Kh"}, "option --format: the formats are text, tsv and json: \"TSV\""},
        {{"--format"}, "option --format needs a value (FORMAT)"},
        {{"--chart", "--format=tsv"}, "--chart prints text or json, not tsv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "dealwise-analyze: " + std::string(c.err) + " (try --help)\n");
    }
    EXPECT_EQ(run({"--format", "tsv", "Tc Ts Jd Qs Kh"}).out, run({"--format=tsv", "Tc Ts Jd Qs Kh"}).out);
}

}  // namespace
}  // namespace dw::test
