#include "text/terminal_text.hpp"

namespace dw {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

void appendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hexDigits[byte >> 4];
        out += hexDigits[byte & 15];
    }
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of text, with its code point;
// 0 when the first byte starts none (a stray continuation byte, an overlong form, a surrogate,
// beyond U+10FFFF or cut short).
std::size_t characterLength(std::string_view text, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) return 0;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

CutText escapeControls(std::string_view text, std::size_t maxCharacters) {
    CutText result;
    std::size_t characters = 0;
    std::size_t pos = 0;
    while (pos < text.size() && characters < maxCharacters) {
        char32_t codePoint = 0;
        const std::size_t length = characterLength(text.substr(pos), codePoint);
        if (length == 0) {
            appendEscaped(result.text, text.substr(pos, 1));
            ++pos;
        } else {
            const std::string_view character = text.substr(pos, length);
            if (isControl(codePoint)) {
                appendEscaped(result.text, character);
            } else {
                result.text += character;
            }
            pos += length;
        }
        ++characters;
    }
    result.cut = pos < text.size();
    return result;
}

std::string escapeControls(std::string_view text) { return escapeControls(text, text.size()).text; }

}  // namespace dw
