#include "platform/terminal/glyph_choice.hpp"

#include <array>

#include "platform/cp437.hpp"

namespace dw {

namespace {

constexpr unsigned char firstBoxPiece = 179;
constexpr unsigned char lastBoxPiece = 218;

// The arms of each box piece 179-218 (up 1, down 2, left 4, right 8). The alternate set has
// only single lines, so a double line becomes a single one with the same arms.
constexpr std::array<unsigned char, lastBoxPiece - firstBoxPiece + 1> boxArms{
    3, 7, 7, 7, 6, 6, 7, 3, 6, 5, 5, 5, 6,                   // 179-191
    9, 13, 14, 11, 12, 15, 11, 11, 9, 10, 13, 14, 11, 12, 15, 13,  // 192-207
    13, 14, 14, 9, 9, 10, 10, 15, 15, 5, 10,                   // 208-218
};

char letterForArms(unsigned char arms) {
    switch (arms) {
        case 3: return 'x';   // vertical
        case 12: return 'q';  // horizontal
        case 10: return 'l';  // down and right: upper left corner
        case 6: return 'k';   // down and left: upper right corner
        case 9: return 'm';   // up and right: lower left corner
        case 5: return 'j';   // up and left: lower right corner
        case 11: return 't';  // tee pointing right
        case 7: return 'u';   // tee pointing left
        case 13: return 'v';  // tee pointing up
        case 14: return 'w';  // tee pointing down
        case 15: return 'n';  // cross
        default: return 0;
    }
}

// Other glyphs the alternate set has; 0 where it has none.
char otherLineDrawing(unsigned char glyph) {
    switch (glyph) {
        case 24: return '-';   // arrow up
        case 25: return '.';   // arrow down
        case 26: return '+';   // arrow right
        case 27: return ',';   // arrow left
        case 156: return '}';  // pound sign
        case 176:
        case 177:
        case 178: return 'a';  // shades
        case 219: return '0';  // full block
        case 227: return '{';  // pi
        case 241: return 'g';  // plus-minus
        case 242: return 'z';  // greater or equal
        case 243: return 'y';  // less or equal
        case 248: return 'f';  // degree
        case 249:
        case 250: return '~';  // bullets
        default: return 0;
    }
}

}  // namespace

GlyphChoice fallbackGlyph(unsigned char glyph) {
    const bool boxPiece = glyph >= firstBoxPiece && glyph <= lastBoxPiece;
    if (char letter = boxPiece ? letterForArms(boxArms[glyph - firstBoxPiece]) : otherLineDrawing(glyph)) {
        return GlyphChoice{GlyphChoice::Kind::LineDrawing, U' ', letter};
    }
    return GlyphChoice{GlyphChoice::Kind::Ascii, U' ', cp437ToAscii(glyph)};
}

GlyphChoice chooseGlyph(unsigned char glyph, bool utf8) {
    if (utf8) return GlyphChoice{GlyphChoice::Kind::Unicode, cp437ToUnicode(glyph), ' '};
    return fallbackGlyph(glyph);
}

}  // namespace dw
