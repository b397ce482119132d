#include "text/terminal_text.hpp"

#include "text/utf8.hpp"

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

bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

CutText escapeControls(std::string_view text, std::size_t maxCharacters) {
    CutText result;
    std::size_t characters = 0;
    std::size_t pos = 0;
    while (pos < text.size() && characters < maxCharacters) {
        const auto [codePoint, length] = decodeUtf8(text.substr(pos));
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
