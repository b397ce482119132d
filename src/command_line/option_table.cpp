#include "command_line/option_table.hpp"

namespace dw {

namespace {

bool isOption(std::string_view argument) { return argument.size() >= 2 && argument[0] == '-'; }

}  // namespace

CommandLine scanCommandLine(int argc, const char* const* argv, const std::vector<OptionInfo>& options,
                            const std::function<std::string(std::size_t, std::string_view)>& apply) {
    CommandLine line;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    // After a mistake the line is still read to its end, for a --help or --version further on,
    // but nothing more is applied.
    const auto mistake = [&line](std::string error) {
        if (line.error.empty()) line.error = std::move(error);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || !isOption(argument)) {
            line.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only a long option carries its value after "=".
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
        const std::string_view name = argument.substr(0, equals);
        const bool valueAttached = equals != std::string_view::npos;
        if (name == "--help" || name == "-h" || name == "--version") {
            if (valueAttached) {
                mistake("option " + std::string(name) + " takes no value");
            } else {
                (name == "--version" ? version : help) = true;
            }
            continue;
        }
        std::size_t found = options.size();
        for (std::size_t o = 0; o < options.size(); ++o) {
            if (name == options[o].name || (!options[o].shortName.empty() && name == options[o].shortName)) found = o;
        }
        if (found == options.size()) {
            mistake("unknown option \"" + std::string(argument) + "\"");
            continue;
        }
        const OptionInfo& option = options[found];
        std::string_view value;
        if (option.valueName.empty()) {
            if (valueAttached) {
                mistake("option " + std::string(option.name) + " takes no value");
                continue;
            }
        } else if (valueAttached) {
            value = argument.substr(equals + 1);
        } else if (option.valueOptional) {
            if (i + 1 < argc && !isOption(argv[i + 1])) value = argv[++i];
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            mistake("option " + std::string(option.name) + " needs a value (" + std::string(option.valueName) + ")");
            continue;
        }
        if (!line.error.empty()) continue;
        if (std::string refused = apply(found, value); !refused.empty()) {
            mistake("option " + std::string(option.name) + ": " + refused);
        }
    }
    line.request = help ? CommandLine::Request::Help
                        : version ? CommandLine::Request::Version : CommandLine::Request::Run;
    return line;
}

}  // namespace dw
