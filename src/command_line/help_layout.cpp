#include "command_line/help_layout.hpp"

#include <algorithm>

#include "text/word_lines.hpp"

namespace dw {

namespace {

// Where what an option does begins; names too long for the column put it on the next line.
constexpr std::size_t helpColumn = 24;

std::string namesOf(const OptionInfo& option) {
    std::string names = "  ";
    if (!option.shortName.empty()) names.append(option.shortName).append(", ");
    names.append(option.name);
    if (!option.valueName.empty()) {
        names.append(option.valueOptional ? "[=" : "=").append(option.valueName).append(option.valueOptional ? "]" : "");
    }
    return names;
}

}  // namespace

std::string filled(std::string_view text, std::size_t indent) {
    std::string lines;
    for (const std::string& line : wordLines(text, helpWidth - indent)) lines.append(indent, ' ').append(line) += '\n';
    return lines;
}

std::string filledParagraphs(const std::vector<std::string>& paragraphs) {
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        if (!text.empty()) text += '\n';
        text += filled(paragraph);
    }
    return text;
}

std::string optionsHelp(const std::vector<OptionInfo>& options) {
    std::vector<OptionInfo> listed = options;
    listed.push_back({"--help", "-h", "", "show this help and exit"});
    listed.push_back({"--version", "", "", "show the version and the licence and exit"});
    std::string text = "Options:\n";
    for (const OptionInfo& option : listed) {
        const std::string names = namesOf(option);
        std::string help = filled(option.help, helpColumn);
        if (help.empty()) {
            text += names + '\n';
        } else if (names.size() + 2 <= helpColumn) {
            help.replace(0, names.size(), names);
        } else {
            text += names + '\n';
        }
        text += help;
    }
    return text;
}

}  // namespace dw
