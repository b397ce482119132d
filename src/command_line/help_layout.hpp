#pragma once
// The help of a program laid out to fit a terminal: paragraphs filled to the width, and the
// options of its table listed with their values and what they do.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/option_table.hpp"

namespace dw {

// The help keeps off the 80th column, which some terminals wrap at.
inline constexpr std::size_t helpWidth = 79;

// The words of text (separated by blanks) on lines of at most helpWidth columns, each line
// indented by indent blanks and ended. A word longer than a line has a line of its own.
std::string filled(std::string_view text, std::size_t indent = 0);

// Each paragraph filled as above, with a blank line after every one but the last.
std::string filledParagraphs(const std::vector<std::string>& paragraphs);

// "Options:" and a line or more for each option of the table, then --help and --version:
// the names (and the value they take) in a column of their own, what they do filled beside.
std::string optionsHelp(const std::vector<OptionInfo>& options);

}  // namespace dw
