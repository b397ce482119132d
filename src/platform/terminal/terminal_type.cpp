#include "platform/terminal/terminal_type.hpp"

// Only here: term.h defines macros with everyday names (columns, lines).
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace dw {

std::string terminalTypeProblem() {
    const char* variable = std::getenv("TERM");
    const std::string type = variable ? variable : "";
    if (type.empty()) return "TERM is not set, so the terminal's type is unknown";
    int status = 0;
    if (setupterm(type.c_str(), STDOUT_FILENO, &status) != OK) {
        return "cannot drive a terminal of type '" + type + "' (set TERM to the terminal's type)";
    }
    const char* cursorAddress = tigetstr("cup");
    const bool canPlaceCursor = cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    if (!canPlaceCursor) return "a terminal of type '" + type + "' cannot place the cursor, which the game's screen needs";
    return {};
}

bool colourRefused() {
    const char* noColor = std::getenv("NO_COLOR");
    return noColor != nullptr && noColor[0] != '\0';
}

}  // namespace dw
