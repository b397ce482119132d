#include "platform/cp437.hpp"

#include <array>
#include <string_view>

#include "text/utf8.hpp"

namespace dw {

namespace {

// Rows of sixteen: the glyphs of bytes 0-31, then 127-255. Bytes 32-126 are ASCII itself.
constexpr std::array<char32_t, 32> controlGlyphs{
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

constexpr char32_t houseGlyph = U'\u2302';  // byte 127

constexpr std::array<char32_t, 128> upperGlyphs{
    // 128-143: accented letters
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    // 144-159: accented letters, currency
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    // 160-175: accented letters, ordinals, fractions, quotes
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // 176-191: shades, box drawing
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    // 192-207: box drawing
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    // 208-223: box drawing, blocks
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // 224-239: Greek letters, mathematics
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    // 240-255: mathematics, the square, the no-break space
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// The same rows as ASCII look-alikes.
constexpr std::string_view controlAscii = " oohdcs*#o#mf!!*><|!PS_|^v><L-^v";
constexpr char houseAscii = '^';
constexpr std::string_view upperAscii =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    ":%#|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFOWd8fen"
    "=+><()/~o..vn2# ";

static_assert(controlAscii.size() == 32);
static_assert(upperAscii.size() == 128);

}  // namespace

char32_t cp437ToUnicode(unsigned char glyph) {
    if (glyph < 32) return controlGlyphs[glyph];
    if (glyph < 127) return glyph;
    if (glyph == 127) return houseGlyph;
    return upperGlyphs[glyph - 128u];
}

char cp437ToAscii(unsigned char glyph) {
    if (glyph < 32) return controlAscii[glyph];
    if (glyph < 127) return static_cast<char>(glyph);
    if (glyph == 127) return houseAscii;
    return upperAscii[glyph - 128u];
}

std::optional<unsigned char> cp437FromUnicode(char32_t codePoint) {
    if (codePoint >= 32 && codePoint < 127) return static_cast<unsigned char>(codePoint);
    for (int byte = 1; byte < 256; ++byte) {
        if (cp437ToUnicode(static_cast<unsigned char>(byte)) == codePoint) return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

std::string cp437FromUtf8(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = decodeUtf8(text.substr(at));
        at += length == 0 ? 1 : length;
        const bool control = length == 0 || code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
        const std::optional<unsigned char> glyph = control ? std::nullopt : cp437FromUnicode(code);
        bytes += glyph ? static_cast<char>(*glyph) : '?';
    }
    return bytes;
}

}  // namespace dw
