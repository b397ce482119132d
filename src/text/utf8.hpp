#pragma once
// UTF-8, read and written as Unicode defines it. Reading takes only well-formed sequences:
// a byte that starts none is a character of its own that is no UTF-8, and each reader says
// what becomes of it (shown as an escape, a '?', or U+FFFD).
#include <cstddef>
#include <string>
#include <string_view>

namespace dw {

struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;  // bytes; 0 when the text starts no well-formed character
};

// The character at the start of text (which is not empty). Its length is 0 when the first
// byte starts no well-formed character: a stray continuation byte, a byte that leads none
// (C0, C1, F5 to FF), a sequence cut short, an over-long form, a surrogate (U+D800 to
// U+DFFF) or a code point past U+10FFFF.
Utf8Character decodeUtf8(std::string_view text);

// The code point (at most U+10FFFF, and no surrogate) as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace dw
