#pragma once
// Whether the terminal named by TERM can show the game at all, asked of the terminal database
// before curses starts: curses itself would either give up halfway (losing memory on the
// way) or run a terminal without cursor addressing as a printing one.
#include <string>

namespace dw {

// Empty when the terminal type is usable; otherwise why not, as a sentence part after
// "dealwise: ".
std::string terminalTypeProblem();

// NO_COLOR set to anything but the empty text: the user wants no colour from any program
// (no-color.org), and the game draws as on a terminal without colours.
bool colourRefused();

}  // namespace dw
