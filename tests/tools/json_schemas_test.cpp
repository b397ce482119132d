// Every kind of object --format=json writes (an answer, the values of every hold, a hand
// that could not be read, the machine's chart) matches the JSON Schema installed for it, checked by a validator
// of its own (Python's jsonschema) with each schema closed to fields it does not name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/temp_dir.hpp"
#include "support/tmux_pane.hpp"
#include "tools/cli_runner.hpp"

namespace dw::test {
namespace {

// Debian's Python, where python3-jsonschema puts the module.
const std::string python = "/usr/bin/python3";

bool validatorInstalled() { return runProgram({python, "-c", "import jsonschema"}, true).status == 0; }

TEST(JsonSchemas, EveryObjectTheAnalyzerWritesMatchesItsSchema) {
    if (!validatorInstalled()) GTEST_SKIP() << "python3-jsonschema is not installed";
    TempDir dir;
    dir.write("hands.txt", "Tc Ts\n2c 4d 6h 8s 9c\n");
    const std::string file = (dir / "hands.txt").string();
    const std::vector<std::vector<const char*>> commands = {
        {"Tc Ts Jd Qs Kh", "10h jd qs kc 5h", "2c 4d 6h 8s 9c", "Ah Kh Qh Jh Th", "9s 9h 9d 9c Kd"},
        {"--ev", "2c Qc Kc As Js", "2c 4d 6h 8s 9c"},
        {"--ev", "--hold=HHHHH", "--pay=4000,250,125,45,30,20,15,10,5", "Ah Kh Qh Jh Th"},
        {"Tc Ts", "TcTsJdQsKh", "Tc Tc Jd Qs Kh"},
        {"--file", file.c_str()},
        {"--ev", "--file", file.c_str()},
        {"--chart"},
        // other machines: the best hold's answer, the joker, the values without a chart, the
        // whole machine with and without the chart, the list of machines
        {"--machine", "fpdw", "2c 2s 5h 9d Kc", "Th Jh Qh Kh Ah"},
        {"--machine", "jp", "Jk 9c Jc As 6s", "--ev"},
        {"--machine", "ddb96", "--ev", "--hold", "HHHDD", "Ac Ad Ah 3s Kc"},
        {"--game"},
        {"--game", "--machine", "jp"},
        {"--machines"},
    };
    std::string lines;
    for (std::vector<const char*> args : commands) {
        args.insert(args.begin(), "--format=json");
        lines += run(args).out;
    }
    lines += run({"--format=json"}, "Tc Ts Jd Qs Kh\nXc Ts Jd Qs Kh\n" + std::string(5000, 'x') + "\n").out;
    dir.write("lines.json", lines);
    const ProgramResult checked =
        runProgram({python, DEALWISE_SOURCE_DIR "/tests/tools/json_lines_match_schemas.py", DEALWISE_SOURCE_DIR "/schemas",
                    (dir / "lines.json").string()},
                   true);
    EXPECT_EQ(checked.status, 0) << checked.output;
    EXPECT_NE(checked.output.find("37 objects checked"), std::string::npos) << checked.output;
}

// A schema that lets everything through would pass the check above: the validator must
// refuse objects that break each schema.
TEST(JsonSchemas, TheSchemasRefuseWhatTheyDoNotDescribe) {
    if (!validatorInstalled()) GTEST_SKIP() << "python3-jsonschema is not installed";
    TempDir dir;
    const std::vector<std::string> broken = {
        R"({"cards": ["Tc", "Ts", "Jd", "Qs"], "hold": "HDHHH", "held": [], "row": 38, "category": "LowPair", "version": 1})",
        R"({"cards": ["Tc", "Ts", "Jd", "Qs", "Kh"], "hold": "HXHHH", "held": [], "row": 38, "category": "LowPair", "version": 1})",
        R"({"cards": ["Tc", "Ts", "Jd", "Qs", "Kh"], "hold": "HDHHH", "held": [], "row": 38, "category": "LowPair"})",
        R"({"cards": ["Tc", "Ts", "Jd", "Qs", "Kh"], "hold": "HDHHH", "held": [], "row": 38, "category": "Pair", "version": 1})",
        R"({"cards": ["Tc", "Ts", "Jd", "Qs", "Kh"], "hold": "HDHHH", "held": [], "row": 38, "category": "LowPair", "version": 1, "extra": 0})",
        R"({"error": "only 2 cards, a hand has five", "version": 1})",
        R"({"error": "only 2 cards, a hand has five", "line": 0, "version": 1})",
        R"({"cards": ["Tc", "Ts", "Jd", "Qs", "Kh"], "pays": [1], "holds": [], "best": "HHHHH", "chart": {}, "version": 1})",
        R"({"cards": ["Tc", "Ts", "Jd", "Qs", "Kh"], "hold": "HDHHH", "held": [], "row": 38, "category": "LowPair", )"
        R"("chartLine": {"line": 0, "words": "", "hold": "HDHHH", "held": []}, "version": 2})",
        R"({"machine": {"name": "", "pays": []}, "deals": 1, "denominator": 1, "reading": "", "gaps": "", "lines": [], )"
        R"("best": {}, "chart": {}, "unsettledTies": 0, "costliest": [], "version": 2})",
        R"({"cards": ["Tc", "Ts", "Jd", "Qs", "Xx"], "hold": "HDHHH", "held": [], "row": null, "category": "Nothing", "version": 2})",
        R"({"machine": "x", "shortName": "x", "deals": 0, "dealClasses": 1, "drawDenominator": 1, "denominator": 1, "pays": [], "best": {}, "chart": null, "lines": [], "rows": [], "costliest": [], "version": 2})",
        R"({"name": "x", "shortName": "x", "family": "bingo", "deck": 52, "wild": "none", "lines": [], "return": 1, "exact": "1", "version": 2})",
    };
    std::string lines;
    for (const std::string& object : broken) lines += object + "\n";
    dir.write("lines.json", lines);
    const ProgramResult checked =
        runProgram({python, DEALWISE_SOURCE_DIR "/tests/tools/json_lines_match_schemas.py", DEALWISE_SOURCE_DIR "/schemas",
                    (dir / "lines.json").string()},
                   true);
    EXPECT_EQ(checked.status, 1);
    for (std::size_t line = 1; line <= broken.size(); ++line) {
        EXPECT_NE(checked.output.find("line " + std::to_string(line) + " ("), std::string::npos)
            << "line " << line << " was let through:\n" << checked.output;
    }
}

}  // namespace
}  // namespace dw::test
