#include "text/word_lines.hpp"

#include <algorithm>

namespace dw {

std::size_t columnsOf(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> wordLines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::size_t lineColumns = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view word = text.substr(pos, end - pos);
        const std::size_t wordColumns = columnsOf(word);
        if (lines.empty() || lineColumns + 1 + wordColumns > width) {
            lines.emplace_back(word);
            lineColumns = wordColumns;
        } else {
            lines.back().append(" ").append(word);
            lineColumns += 1 + wordColumns;
        }
        pos = end;
    }
    return lines;
}

}  // namespace dw
