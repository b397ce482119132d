#include "platform/cp437.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dw::test {
namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

TEST(Cp437, EveryByteHasAVisibleGlyphOfItsOwn) {
    std::set<char32_t> seen;
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char32_t glyph = cp437ToUnicode(static_cast<unsigned char>(byte));
        EXPECT_FALSE(isControl(glyph)) << "a control byte would reach the terminal raw";
        EXPECT_LT(glyph, char32_t{0x10000});
        // Byte 0 is the PC's blank and so the only one allowed to share a glyph (the space's).
        if (byte != 0) {
            EXPECT_TRUE(seen.insert(glyph).second) << "two bytes share a glyph";
        }
    }
    EXPECT_EQ(cp437ToUnicode(0), U' ');
}

TEST(Cp437, GlyphsTheGameDraws) {
    struct Case {
        unsigned char byte;
        char32_t want;
        const char* what;
    };
    const Case cases[] = {
        // suits, in the game's order club, spade, diamond, heart
        {5, U'\u2663', "club"},
        {6, U'\u2660', "spade"},
        {4, U'\u2666', "diamond"},
        {3, U'\u2665', "heart"},
        // the banner frame and the card outlines
        {179, U'\u2502', "vertical"},
        {196, U'\u2500', "horizontal"},
        {205, U'\u2550', "double horizontal"},
        {213, U'\u2552', "double-single upper left"},
        {184, U'\u2555', "double-single upper right"},
        {212, U'\u2558', "double-single lower left"},
        {190, U'\u255B', "double-single lower right"},
        {218, U'\u250C', "upper left"},
        {191, U'\u2510', "upper right"},
        {192, U'\u2514', "lower left"},
        {217, U'\u2518', "lower right"},
        // the hold pointer and the credits star
        {24, U'\u2191', "arrow up"},
        {15, U'\u263C', "sun star"},
        // the ends of the table
        {1, U'\u263A', "smiley"},
        {127, U'\u2302', "house"},
        {128, U'\u00C7', "C cedilla"},
        {219, U'\u2588', "full block"},
        {254, U'\u25A0', "square"},
        {255, U'\u00A0', "no-break space"},
        // ASCII stays ASCII
        {'A', U'A', "letter"},
        {' ', U' ', "space"},
        {'~', U'~', "tilde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cp437ToUnicode(c.byte), c.want);
    }
}

TEST(Cp437, AsciiFallbackIsPrintableAndKeepsAsciiAsItIs) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char ascii = cp437ToAscii(static_cast<unsigned char>(byte));
        EXPECT_GE(ascii, ' ');
        EXPECT_LE(ascii, '~');
        if (byte >= 32 && byte < 127) {
            EXPECT_EQ(ascii, static_cast<char>(byte));
        }
    }
}

TEST(Cp437, AsciiFallbackLooksLikeTheGlyph) {
    struct Case {
        unsigned char byte;
        char want;
    };
    const Case cases[] = {
        {3, 'h'}, {4, 'd'}, {5, 'c'}, {6, 's'},              // suits by their initials
        {179, '|'}, {186, '|'}, {196, '-'}, {205, '='},      // lines
        {213, '+'}, {184, '+'}, {212, '+'}, {190, '+'},      // frame corners
        {218, '+'}, {191, '+'}, {192, '+'}, {217, '+'},
        {24, '^'}, {25, 'v'}, {15, '*'},                      // pointer, star
        {130, 'e'}, {154, 'U'}, {164, 'n'}, {225, 'B'},       // letters lose their accents
        {0, ' '}, {255, ' '},                                 // the blanks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(cp437ToAscii(c.byte), c.want);
    }
}

TEST(Cp437, TypedCharactersComeBackAsTheirBytes) {
    for (int byte = 1; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const auto back = cp437FromUnicode(cp437ToUnicode(static_cast<unsigned char>(byte)));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, byte);
    }
    EXPECT_EQ(cp437FromUnicode(U' '), 32);
    EXPECT_FALSE(cp437FromUnicode(U'\u20AC').has_value());  // the euro sign postdates the PC
    EXPECT_FALSE(cp437FromUnicode(U'\u0080').has_value());
}

// A message from outside, shown on the PC's screen: every character it can show as its own
// glyph, anything else as a question mark, and nothing that drives a terminal.
TEST(Cp437, TextFromOutsideBecomesThePcsBytes) {
    struct Case {
        std::string utf8;
        std::string want;
        const char* what;
    };
    const Case cases[] = {
        {"lp: Error - No default destination.", "lp: Error - No default destination.", "plain ASCII"},
        {"r\xc3\xa9pertoire introuvable", "r\x82pertoire introuvable", "an accent the PC has"},
        {"\xe2\x99\xa5 \xe2\x95\x94", "\x03 \xc9", "a heart and a box corner"},
        {"\xe2\x82\xac 5", "? 5", "the euro sign, which it has not"},
        {"\xf0\x9f\x83\x81", "?", "a card of four bytes"},
        {"a\x1b[2Jb\tc\x7f", "a?[2Jb?c?", "control characters"},
        {"\xc2\x9b" "31m", "?31m", "a C1 control"},
        {"bad \xff\xfe end", "bad ?? end", "bytes that are no UTF-8"},
        {"cut \xe2\x99", "cut ??", "a sequence cut short"},
        {"\xc0\xaf \xed\xa0\x80", "?? ???", "an over-long slash and a surrogate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cp437FromUtf8(c.utf8), c.want);
    }
}

}  // namespace
}  // namespace dw::test
