#include "command_line/help_layout.hpp"

#include <algorithm>

namespace dw {

namespace {

// Where what an option does begins; names too long for the column put it on the next line.
constexpr std::size_t helpColumn = 24;

// Columns on a terminal: one for each UTF-8 character.
std::size_t columnsOf(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string namesOf(const OptionInfo& option) {
    std::string names = "  ";
    if (!option.shortName.empty()) names.append(option.shortName).append(", ");
    names.append(option.name);
    if (!option.valueName.empty()) names.append("=").append(option.valueName);
    return names;
}

}  // namespace

std::string filled(std::string_view text, std::size_t indent) {
    std::string lines;
    std::size_t lineColumns = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view word = text.substr(pos, end - pos);
        const std::size_t wordColumns = columnsOf(word);
        if (lineColumns > 0 && lineColumns + 1 + wordColumns > helpWidth) {
            lines += '\n';
            lineColumns = 0;
        }
        if (lineColumns == 0) {
            lines.append(indent, ' ');
            lineColumns = indent;
        } else {
            lines += ' ';
            ++lineColumns;
        }
        lines += word;
        lineColumns += wordColumns;
        pos = end;
    }
    return lines.empty() ? lines : lines + '\n';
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
