#pragma once
// What to send to the terminal for one code page 437 glyph: its Unicode character where the
// locale is UTF-8; otherwise a line-drawing character of the terminal's alternate set (by its
// VT100 letter, as curses' ACS_ names stand for), or an ASCII look-alike.
namespace dw {

struct GlyphChoice {
    enum class Kind { Unicode, LineDrawing, Ascii };
    Kind kind = Kind::Ascii;
    char32_t codePoint = U' ';  // Kind::Unicode
    char letter = ' ';          // Kind::LineDrawing: the alternate-set letter; Kind::Ascii: the character
    bool operator==(const GlyphChoice&) const = default;
};

GlyphChoice chooseGlyph(unsigned char glyph, bool utf8);

// The same glyph when the terminal cannot show its Unicode character (its width is not one
// column).
GlyphChoice fallbackGlyph(unsigned char glyph);

}  // namespace dw
