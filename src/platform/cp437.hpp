#pragma once
// The PC's character set, code page 437, as the terminal can show it: every byte has a glyph,
// the control bytes 1-31 and 127 included (hearts, arrows, the star), so nothing the game
// writes ever reaches a terminal as a control character.
#include <optional>
#include <string>
#include <string_view>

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

// UTF-8 text from outside (a message of the system or of another program) as the PC's bytes,
// to be shown on its screen: a character with a glyph of its own as that byte; a control
// character, one the PC has no glyph for, or a byte that is no UTF-8 as '?'.
std::string cp437FromUtf8(std::string_view text);

}  // namespace dw
