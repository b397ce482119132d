#include "command_line/standard_requests.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/cli_runner.hpp"

namespace dw::test {
namespace {

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Answer answer(const CommandLine& line, std::FILE* givenOut = nullptr) {
    auto captured = captureOutput(
        [&](std::FILE* out, std::FILE* err) {
            return answerStandardRequests(line, "prog", [] { return std::string("the help\n"); }, out, err);
        },
        givenOut);
    return {captured.result, captured.out, captured.err};
}

TEST(StandardRequests, HelpVersionAndMistakesAreAnsweredAndARunIsLeftToTheProgram) {
    struct Case {
        CommandLine line;
        std::optional<int> status;
        std::string out;
        std::string err;
    };
    const std::string version = "prog 2.2.0\nCopyright (c) 2026 the DEALWISE team\n"
                                "MIT licence: free to use, change and share, with no warranty.\n";
    const Case cases[] = {
        {{CommandLine::Request::Help, "unknown option \"-x\"", {}}, 0, "the help\n", ""},
        {{CommandLine::Request::Version, "", {}}, 0, version, ""},
        {{CommandLine::Request::Run, "unknown option \"-x\"", {}}, 2, "", "prog: unknown option \"-x\" (try --help)\n"},
        // what the arguments hold cannot drive the terminal
        {{CommandLine::Request::Run, "unknown option \"\x1b[2J\"", {}}, 2, "",
         "prog: unknown option \"\\x1b[2J\" (try --help)\n"},
        {{CommandLine::Request::Run, "", {"x"}}, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Answer got = answer(c.line);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.out, c.out);
        EXPECT_EQ(got.err, c.err);
    }
}

TEST(StandardRequests, InformationThatCannotBeWrittenIsAnError) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    const Answer got = answer({CommandLine::Request::Version, "", {}}, full);
    std::fclose(full);
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.err, "prog: cannot write the version: No space left on device\n");
}

}  // namespace
}  // namespace dw::test
