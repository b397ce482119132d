// The command lines of the real binaries: the game's options, the progress and its format,
// and the rules both programs share (the help and the version winning, the same words for a
// mistake, the help within the width of a terminal).
#include <gtest/gtest.h>

#include <sstream>

#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

const std::string binary = DEALWISE_BINARY_DIR "/dealwise";
const std::string analyzer = DEALWISE_BINARY_DIR "/dealwise-analyze";

TEST(CommandLine, OptionsPrintAndExit) {
    struct Case {
        std::string option;
        std::string outputStart;
    };
    const Case cases[] = {
        {"--help", "Usage: dealwise [--coach] [--drill[=LINES]] [--teach=WHAT] [--no-record]\n"},
        {"--version", "dealwise 2.2.0\nCopyright (c) 2026 the DEALWISE team\nMIT licence: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const ProgramResult result = runProgram({binary, c.option}, true);
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.output.starts_with(c.outputStart)) << result.output;
    }
}

TEST(CommandLine, TheShortHelpIsTheHelp) {
    const ProgramResult shortHelp = runProgram({binary, "-h"}, true);
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.output, runProgram({binary, "--help"}, true).output);
    EXPECT_NE(shortHelp.output.find("  -h, --help "), std::string::npos);
}

// Whatever else the line holds, a mistake included, --help prints the help and --version
// (without --help) the version, in both programs.
TEST(CommandLine, TheHelpAndTheVersionWinOverEverythingElse) {
    struct Case {
        std::vector<std::string> arguments;
        const char* outputStart;
    };
    const Case cases[] = {
        {{"--coach", "--help"}, "Usage: "},
        {{"--progress", "--help"}, "Usage: "},
        {{"--bogus", "-h"}, "Usage: "},
        {{"--version", "--help"}, "Usage: "},
        {{"--version", "extra"}, " 2.2.0\n"},
        {{"--format=xml", "--version"}, " 2.2.0\n"},
    };
    for (const std::string& program : {binary, analyzer}) {
        for (const Case& c : cases) {
            std::vector<std::string> command{program};
            command.insert(command.end(), c.arguments.begin(), c.arguments.end());
            SCOPED_TRACE(testing::PrintToString(command));
            const ProgramResult result = runProgram(command, true);
            EXPECT_EQ(result.status, 0);
            const std::string program = command[0].substr(command[0].rfind('/') + 1);
            const std::string want = c.outputStart[0] == ' ' ? program + c.outputStart : c.outputStart + program;
            EXPECT_TRUE(result.output.starts_with(want)) << result.output;
        }
    }
}

// A help that a terminal of 80 columns shows without wrapping a line.
TEST(CommandLine, EachProgramsHelpFitsTheTerminal) {
    for (const std::string& program : {binary, analyzer}) {
        SCOPED_TRACE(program);
        std::istringstream help(runProgram({program, "--help"}).output);
        int lines = 0;
        for (std::string line; std::getline(help, line); ++lines) EXPECT_LE(line.size(), 79u) << line;
        EXPECT_GT(lines, 20);
    }
}

// The help and the version written to a full disk did not arrive: status 1, and why.
TEST(CommandLine, InformationThatCannotBeWrittenIsAnError) {
    struct Case {
        std::string option;
        std::string message;
    };
    const Case cases[] = {
        {"--help", "dealwise: cannot write the help: No space left on device\n"},
        {"-h", "dealwise: cannot write the help: No space left on device\n"},
        {"--version", "dealwise: cannot write the version: No space left on device\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const ProgramResult result = runProgram({"/bin/sh", "-c", "exec \"$0\" \"$1\" 2>&1 >/dev/full", binary, c.option});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.output, c.message);
    }
}

// Anything else wrong is one line on standard error, naming the argument, and status 2;
// the game does not start (standard input here is no terminal, which would be status 1).
TEST(CommandLine, AnyOtherArgumentIsAMistake) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"-help"}, "unknown option \"-help\""},
        {{"--verbose"}, "unknown option \"--verbose\""},
        {{"--coach", "--dril"}, "unknown option \"--dril\""},
        {{"--coach=yes"}, "option --coach takes no value"},
        {{"play"}, "unexpected argument \"play\""},
        {{""}, "unexpected argument \"\""},
        {{"--", "--coach"}, "unexpected argument \"--coach\""},
        {{"--format=json"}, "--format says how --progress prints, and needs it"},
        {{"--coach", "--format", "json"}, "--format says how --progress prints, and needs it"},
        {{"--progress", "--coach"}, "--coach is for the game, which --progress does not start"},
        {{"--drill", "--progress"}, "--drill is for the game, which --progress does not start"},
        {{"--progress", "--format=xml"}, "option --format: the formats are text and json: \"xml\""},
        {{"--progress", "--format"}, "option --format needs a value (FORMAT)"},
        {{"--teach=perfect"}, "option --teach: the teachings are chart and exact: \"perfect\""},
        {{"--coach", "--teach"}, "option --teach needs a value (WHAT)"},
        {{"--drill=27"}, "option --drill: the lines of the chart are numbered 1 to 26: \"27\""},
        {{"--drill", "9,9"}, "option --drill: line 9 is named twice"},
        {{"--drill", "nine"}, "option --drill: the lines of the chart are numbered 1 to 26: \"nine\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command{binary};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(c.message);
        const ProgramResult result = runProgram(command, true);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "dealwise: " + c.message + " (try --help)\n");
    }
}

// Both programs say the same mistakes in the same words.
TEST(CommandLine, BothProgramsWordAMistakeAlike) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--bogus"}, {"--format"}, {"--help=yes"}, {"--version=2"}}) {
        SCOPED_TRACE(arguments.front());
        std::vector<std::string> game{binary}, analyze{analyzer};
        game.insert(game.end(), arguments.begin(), arguments.end());
        analyze.insert(analyze.end(), arguments.begin(), arguments.end());
        const ProgramResult fromGame = runProgram(game, true);
        const ProgramResult fromAnalyzer = runProgram(analyze, true);
        EXPECT_EQ(fromGame.status, 2);
        EXPECT_EQ(fromAnalyzer.status, 2);
        ASSERT_TRUE(fromGame.output.starts_with("dealwise: ")) << fromGame.output;
        ASSERT_TRUE(fromAnalyzer.output.starts_with("dealwise-analyze: ")) << fromAnalyzer.output;
        EXPECT_EQ(fromGame.output.substr(10), fromAnalyzer.output.substr(18));
    }
}

// --format's value as the next argument or after "=": the same progress.
TEST(CommandLine, AValueMayFollowItsOptionEitherWay) {
    // A record folder that is not there: no hand, and the same figures either way.
    const std::string noRecord = "XDG_STATE_HOME=/nonexistent/dealwise-test";
    const ProgramResult attached = runProgram({"env", noRecord, binary, "--progress", "--format=json"});
    const ProgramResult apart = runProgram({"env", noRecord, binary, "--progress", "--format", "json"});
    EXPECT_EQ(attached.status, apart.status);
    EXPECT_TRUE(attached.output.starts_with("{")) << attached.output;
    EXPECT_EQ(attached.output, apart.output);
}

// The argument is shown, but whatever it holds cannot drive the terminal it is shown on.
TEST(CommandLine, TheArgumentNamedIsEscaped) {
    struct Case {
        std::string argument;
        std::string named;
    };
    const Case cases[] = {
        {"\x1b[2J", "\"\\x1b[2J\""},
        {"--\x1b]0;title\x07", "\"--\\x1b]0;title\\x07\""},
        {"\xc2\x9b" "31m", "\"\\xc2\\x9b31m\""},
        {"\x9b" "31m", "\"\\x9b31m\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const ProgramResult result = runProgram({binary, c.argument}, true);
        EXPECT_EQ(result.status, 2);
        const std::string kind = c.argument.starts_with("--") ? "unknown option " : "unexpected argument ";
        EXPECT_EQ(result.output, "dealwise: " + kind + c.named + " (try --help)\n");
    }
}

}  // namespace
}  // namespace dw::test
