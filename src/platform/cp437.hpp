#pragma once
// The PC's character set, code page 437, as the terminal can show it: every byte has a glyph,
// the control bytes 1-31 and 127 included (hearts, arrows, the star), so nothing the game
// writes ever reaches a terminal as a control character.
#include <optional>

namespace dw {

// The Unicode code point that looks like the byte's glyph. Byte 0 has no glyph on the PC and
// shows as a blank, so it maps to the space.
char32_t cp437ToUnicode(unsigned char glyph);

// A printable ASCII character (32-126) standing in for the glyph where the terminal cannot
// show it: letters without their accents, suits as their initials (h d c s), box pieces as
// + - = |.
char cp437ToAscii(unsigned char glyph);

// The byte whose glyph is this code point, for a character typed on the keyboard. The space
// comes back as 32, never as 0.
std::optional<unsigned char> cp437FromUnicode(char32_t codePoint);

}  // namespace dw
