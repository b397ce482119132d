// The command line of the real binary: two informative options, the game's options, the
// progress and its format, nothing else.
#include <gtest/gtest.h>

#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

const std::string binary = DEALWISE_BINARY_DIR "/dealwise";

TEST(CommandLine, OptionsPrintAndExit) {
    struct Case {
        std::string option;
        std::string outputStart;
    };
    const Case cases[] = {
        {"--help", "Usage: dealwise [--coach]\n       dealwise --help | --version\n"},
        {"--version", "dealwise 2.2.0\n"},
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

// Anything else is one line on standard error, naming the argument, and status 2; the game
// does not start (standard input here is no terminal, which would be status 1).
TEST(CommandLine, AnyOtherArgumentIsAMistake) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{"-help"}, "'-help'"},
        {{"-h", "--coach"}, "'--coach'"},
        {{"--verbose"}, "'--verbose'"},
        {{"play"}, "'play'"},
        {{""}, "''"},
        {{"--help", "--version"}, "'--version'"},
        {{"--version", "extra"}, "'extra'"},
        {{"--coach", "--help"}, "'--help'"},
        {{"--coach", "--dril"}, "'--dril'"},
        {{"--format=json"}, "'--format=json'"},
        {{"--coach", "--format=json"}, "'--format=json'"},
        {{"--progress", "--coach"}, "'--coach'"},
        {{"--drill", "--progress"}, "'--progress'"},
        {{"--progress", "--progress"}, "'--progress'"},
        {{"--progress", "--format=json", "--format=text"}, "'--format=text'"},
        {{"--progress", "--format=xml"}, "'--format=xml'"},
        {{"--progress", "--help"}, "'--help'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command{binary};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(c.named);
        const ProgramResult result = runProgram(command, true);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.output.starts_with("dealwise: ")) << result.output;
        EXPECT_NE(result.output.find(c.named), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << "not one line: " << result.output;
    }
}

// The argument is shown, but whatever it holds cannot drive the terminal it is shown on.
TEST(CommandLine, TheArgumentNamedIsEscaped) {
    struct Case {
        std::string argument;
        std::string named;
    };
    const Case cases[] = {
        {"\x1b[2J", "'\\x1b[2J'"},
        {"--\x1b]0;title\x07", "'--\\x1b]0;title\\x07'"},
        {"\xc2\x9b" "31m", "'\\xc2\\x9b31m'"},
        {"\x9b" "31m", "'\\x9b31m'"},
        {"caf\xc3\xa9", "'caf\xc3\xa9'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const ProgramResult result = runProgram({binary, c.argument}, true);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "dealwise: unexpected argument " + c.named + " (try --help)\n");
    }
}

}  // namespace
}  // namespace dw::test
