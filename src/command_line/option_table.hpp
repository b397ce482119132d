#pragma once
// The command line of every DEALWISE program, read by one set of rules: an option is a row
// of its program's table, "--name value" and "--name=value" are the same, "--" ends the
// options, and --help (or -h) and --version, which every program has, win over anything
// else on the line. A program adds an option by adding a row.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// What the parser and the help need to know of an option.
struct OptionInfo {
    std::string_view name;       // "--format"
    std::string_view shortName;  // "-f", or ""
    std::string_view valueName;  // "FORMAT" for an option that takes a value, "" for a flag
    std::string_view help;       // what it does, in words; the help fills it to its width
    // The value may be left out ("--drill" or "--drill 9"): the option then takes the next
    // argument only when that is no option, and applies "" without one.
    bool valueOptional = false;
};

// One row of a program's option table: apply takes the value ("" for a flag) into the
// program's settings and returns "" or the reason the value is refused.
template <typename Settings>
struct Option {
    std::string_view name;
    std::string_view shortName;
    std::string_view valueName;
    std::string_view help;
    std::function<std::string(Settings&, std::string_view value)> apply;
    bool valueOptional = false;  // as OptionInfo's
};

// The action of a flag: it switches its setting on.
template <typename Settings>
auto setsFlag(bool Settings::*flag) {
    return [flag](Settings& settings, std::string_view) {
        settings.*flag = true;
        return std::string();
    };
}

struct CommandLine {
    enum class Request { Run, Help, Version };
    Request request = Request::Run;  // --help wins over --version, and both over a mistake
    std::string error;  // the first mistake on the line, in words, "" when there is none
    std::vector<std::string_view> operands;  // the arguments that are no option, in order
};

// Reads argv[1] to argv[argc - 1] against the options; apply(i, value) applies options[i].
// An argument is an operand when it does not start with "-", when it is "-" alone (standard
// input, by custom) and after "--". Options are not abbreviated: a new option must never
// change what an old command line means.
CommandLine scanCommandLine(int argc, const char* const* argv, const std::vector<OptionInfo>& options,
                            const std::function<std::string(std::size_t, std::string_view)>& apply);

template <typename Settings>
std::vector<OptionInfo> optionInfos(const std::vector<Option<Settings>>& table) {
    std::vector<OptionInfo> infos;
    for (const Option<Settings>& option : table) {
        infos.push_back({option.name, option.shortName, option.valueName, option.help, option.valueOptional});
    }
    return infos;
}

// The command line read into settings by the program's table.
template <typename Settings>
CommandLine parseCommandLine(int argc, const char* const* argv, const std::vector<Option<Settings>>& table,
                             Settings& settings) {
    return scanCommandLine(argc, argv, optionInfos(table), [&](std::size_t i, std::string_view value) {
        return table[i].apply(settings, value);
    });
}

}  // namespace dw
