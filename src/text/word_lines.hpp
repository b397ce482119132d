#pragma once
// Words filled into lines of a width: the help of the programs, and the screens that set a
// paragraph of their own (the rules of a machine, a chart's lines).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// Columns on a terminal: one for each UTF-8 character.
std::size_t columnsOf(std::string_view text);

// The words of text (separated by blanks) on lines of at most `width` columns, a blank between
// two words. A word longer than a line has a line of its own. No words, no lines.
std::vector<std::string> wordLines(std::string_view text, std::size_t width);

}  // namespace dw
