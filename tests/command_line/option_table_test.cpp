// The rules every program's command line is read by, on a small table of its own.
#include "command_line/option_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dw::test {
namespace {

struct Settings {
    bool loud = false;
    std::string level = "none";
};

const std::vector<Option<Settings>> table{
    {"--loud", "-l", "", "be loud", setsFlag(&Settings::loud)},
    {"--level", "", "N", "a level of 1 to 3",
     [](Settings& settings, std::string_view value) {
         if (value != "1" && value != "2" && value != "3") return "levels are 1 to 3: \"" + std::string(value) + "\"";
         settings.level = value;
         return std::string();
     }},
};

CommandLine parse(std::vector<const char*> arguments, Settings& settings) {
    arguments.insert(arguments.begin(), "program");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), table, settings);
}

using Request = CommandLine::Request;

TEST(CommandLineRules, ReadOptionsValuesAndOperands) {
    struct Case {
        std::vector<const char*> arguments;
        bool loud;
        std::string level;
        std::vector<std::string_view> operands;
        const char* what;
    };
    const Case cases[] = {
        {{}, false, "none", {}, "nothing given"},
        {{"--level", "2"}, false, "2", {}, "a value as the next argument"},
        {{"--level=2"}, false, "2", {}, "a value after ="},
        {{"-l", "a", "--level=3", "b"}, true, "3", {"a", "b"}, "options and operands mixed"},
        {{"--level=1", "--level", "3"}, false, "3", {}, "the last value given counts"},
        {{"--loud", "--loud"}, true, "none", {}, "a flag twice is the flag"},
        {{"--", "--loud", "-l"}, false, "none", {"--loud", "-l"}, "-- ends the options"},
        {{"--loud", "--", "--"}, true, "none", {"--"}, "only the first -- ends them"},
        {{"-", "", "x"}, false, "none", {"-", "", "x"}, "- alone and an empty argument are operands"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings settings;
        const CommandLine line = parse(c.arguments, settings);
        EXPECT_EQ(line.request, Request::Run);
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(settings.loud, c.loud);
        EXPECT_EQ(settings.level, c.level);
        EXPECT_EQ(line.operands, c.operands);
    }
}

// An option whose value may be left out takes the next argument only when that is no option.
TEST(CommandLineRules, AValueThatMayBeLeftOut) {
    struct Tinted {
        std::string tint = "none";
        bool loud = false;
    };
    const std::vector<Option<Tinted>> tinted{
        {"--tint", "", "SHADE", "a shade, or the usual one",
         [](Tinted& settings, std::string_view value) {
             if (value == "green") return std::string("no green");
             settings.tint = value.empty() ? "usual" : std::string(value);
             return std::string();
         },
         true},
        {"--loud", "", "", "be loud", setsFlag(&Tinted::loud)},
    };
    struct Case {
        std::vector<const char*> arguments;
        std::string tint;
        bool loud;
        std::vector<std::string_view> operands;
        std::string error;
    };
    const Case cases[] = {
        {{"--tint"}, "usual", false, {}, ""},
        {{"--tint", "red"}, "red", false, {}, ""},
        {{"--tint=red"}, "red", false, {}, ""},
        {{"--tint", "--loud"}, "usual", true, {}, ""},
        {{"--tint", "--", "red"}, "usual", false, {"red"}, ""},
        {{"--tint="}, "usual", false, {}, ""},
        {{"--tint", "green"}, "none", false, {}, "option --tint: no green"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> arguments = c.arguments;
        arguments.insert(arguments.begin(), "program");
        Tinted settings;
        const CommandLine line = parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), tinted, settings);
        SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(settings.tint, c.tint);
        EXPECT_EQ(settings.loud, c.loud);
        EXPECT_EQ(line.operands, c.operands);
    }
}

TEST(CommandLineRules, SayTheFirstMistakeInWords) {
    struct Case {
        std::vector<const char*> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--quiet"}, "unknown option \"--quiet\""},
        {{"--lou"}, "unknown option \"--lou\""},  // never abbreviated
        {{"-x"}, "unknown option \"-x\""},
        {{"-l=1"}, "unknown option \"-l=1\""},  // only a long option takes a value after =
        {{"--loud=yes"}, "option --loud takes no value"},
        {{"--help=yes"}, "option --help takes no value"},
        {{"--version=2"}, "option --version takes no value"},
        {{"--level"}, "option --level needs a value (N)"},
        {{"--level=7"}, "option --level: levels are 1 to 3: \"7\""},
        {{"--level="}, "option --level: levels are 1 to 3: \"\""},
        // a value is whatever follows, even what looks like an option
        {{"--level", "--loud"}, "option --level: levels are 1 to 3: \"--loud\""},
        {{"--quiet", "--level=7"}, "unknown option \"--quiet\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        Settings settings;
        const CommandLine line = parse(c.arguments, settings);
        EXPECT_EQ(line.request, Request::Run);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLineRules, HelpWinsOverVersionAndBothOverAnyMistake) {
    struct Case {
        std::vector<const char*> arguments;
        Request request;
    };
    const Case cases[] = {
        {{"--help"}, Request::Help},
        {{"-h"}, Request::Help},
        {{"operand", "--loud", "--help"}, Request::Help},
        {{"--version", "--help"}, Request::Help},
        {{"--quiet", "-h"}, Request::Help},
        {{"--level=9", "--help"}, Request::Help},
        {{"--version"}, Request::Version},
        {{"--level", "--version"}, Request::Run},  // the value of --level, refused
        {{"--quiet", "--version", "x"}, Request::Version},
        {{"--", "--help"}, Request::Run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        Settings settings;
        EXPECT_EQ(parse(c.arguments, settings).request, c.request);
    }
}

}  // namespace
}  // namespace dw::test
