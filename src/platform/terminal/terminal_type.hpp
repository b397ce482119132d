#pragma once
// Whether the terminal named by TERM can show the game at all, asked of the terminal database
// before curses starts: curses itself would either give up halfway (losing memory on the
// way) or run a terminal without cursor addressing as a printing one.
#include <string>

namespace dw {

// Empty when the terminal type is usable; otherwise why not, as a sentence part after
// "dealwise: ".
std::string terminalTypeProblem();

}  // namespace dw
