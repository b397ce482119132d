#pragma once
// Text that came from outside (an argument, an environment variable, a line of input, what a
// library wrote) made safe to print on a terminal: a control character in it would drive the
// terminal instead of being shown.
#include <cstddef>
#include <string>
#include <string_view>

namespace dw {

// The text with every byte that a terminal could take for a command written as \xNN: the C0
// controls, DEL, the C1 controls (raw, or as UTF-8 encodes them) and every byte that is no
// part of a well-formed UTF-8 character. Well-formed characters of UTF-8 are kept.
std::string escapeControls(std::string_view text);

struct CutText {
    std::string text;  // escaped as above
    bool cut = false;  // characters were left off
};

// The first maxCharacters characters of text, escaped as above. A character is a whole UTF-8
// sequence or one stray byte, so the text is never cut inside a character.
CutText escapeControls(std::string_view text, std::size_t maxCharacters);

}  // namespace dw
