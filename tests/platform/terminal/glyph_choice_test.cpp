/*
 * Pins down how chooseGlyph turns a code page 437 byte into something a terminal can show. With
 * its second argument true, each of the 256 bytes must come back as Unicode and agree with
 * cp437ToUnicode. With it false, the answer is a letter of the line-drawing set where there is
 * one, and otherwise a plain ASCII character.
 */
#include "platform/terminal/glyph_choice.hpp"

#include <gtest/gtest.h>

#include "platform/cp437.hpp"

namespace dw::test {
namespace {

using Kind = GlyphChoice::Kind;

TEST(GlyphChoice, Utf8SendsEveryGlyphAsItsCharacter) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const auto glyph = static_cast<unsigned char>(byte);
        const GlyphChoice choice = chooseGlyph(glyph, true);
        EXPECT_EQ(choice.kind, Kind::Unicode);
        EXPECT_EQ(choice.codePoint, cp437ToUnicode(glyph));
    }
}

TEST(GlyphChoice, WithoutUtf8FramesUseTheLineDrawingSet) {
    struct Case {
        unsigned char glyph;
        char letter;
        const char* what;
    };
    const Case cases[] = {
        // single lines
        {179, 'x', "vertical"},
        {196, 'q', "horizontal"},
        {218, 'l', "upper left"},
        {191, 'k', "upper right"},
        {192, 'm', "lower left"},
        {217, 'j', "lower right"},
        {195, 't', "tee right"},
        {180, 'u', "tee left"},
        {193, 'v', "tee up"},
        {194, 'w', "tee down"},
        {197, 'n', "cross"},
        // double lines become single lines of the same shape
        {205, 'q', "double horizontal"},
        {186, 'x', "double vertical"},
        {213, 'l', "banner frame upper left"},
        {184, 'k', "banner frame upper right"},
        {212, 'm', "banner frame lower left"},
        {190, 'j', "banner frame lower right"},
        {201, 'l', "double upper left"},
        {188, 'j', "double lower right"},
        {206, 'n', "double cross"},
        {185, 'u', "double tee left"},
        // other glyphs the set has
        {24, '-', "arrow up"},
        {219, '0', "full block"},
        {177, 'a', "shade"},
        {248, 'f', "degree"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole values are compared, so the code point must stay a blank here: 205 has to give
        // exactly {LineDrawing, U' ', 'q'}.
        EXPECT_EQ(chooseGlyph(c.glyph, false), (GlyphChoice{Kind::LineDrawing, U' ', c.letter}));
    }
}

TEST(GlyphChoice, WithoutUtf8EveryBoxPieceIsALine) {
    // This range also takes in the joints of single with double lines that the table above leaves
    // out, such as 198. Only the kind is checked, not the letter.
    for (int byte = 179; byte <= 218; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(chooseGlyph(static_cast<unsigned char>(byte), false).kind, Kind::LineDrawing);
    }
}

TEST(GlyphChoice, WithoutUtf8TheRestIsAscii) {
    struct Case {
        unsigned char glyph;
        char letter;
    };
    // The card suits 3 to 6 fall back to their initials, and 130, e acute, loses its accent.
    const Case cases[] = {{3, 'h'}, {4, 'd'}, {5, 'c'}, {6, 's'}, {15, '*'}, {'A', 'A'}, {' ', ' '}, {130, 'e'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.glyph));
        EXPECT_EQ(chooseGlyph(c.glyph, false), (GlyphChoice{Kind::Ascii, U' ', c.letter}));
    }
}

}  // namespace
}  // namespace dw::test
