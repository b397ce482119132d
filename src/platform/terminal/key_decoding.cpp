#include "platform/terminal/key_decoding.hpp"

#include <curses.h>

#include "platform/cp437.hpp"

namespace dw {

namespace {

constexpr std::uint32_t asciiDelete = 127;  // what most terminals send for Backspace

std::optional<Key> decodeCharacter(std::uint32_t code) {
    // Ctrl-@ and Ctrl-Space come as 0, which the PC reserves for its extended keys.
    if (code == 0) return std::nullopt;
    if (code == asciiDelete) return keyBackspace;
    if (code < 128) return static_cast<Key>(code);
    // A typed character beyond ASCII counts only when the PC's keyboard could give it.
    if (auto byte = cp437FromUnicode(static_cast<char32_t>(code)); byte && *byte >= 128) return *byte;
    return std::nullopt;
}

std::optional<Key> decodeFunctionKey(std::uint32_t code) {
    switch (code) {
        case KEY_ENTER: return keyEnter;  // the keypad's Enter
        case KEY_BACKSPACE: return keyBackspace;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Key> decodeKey(CursesInput input, std::uint32_t code) {
    return input == CursesInput::Character ? decodeCharacter(code) : decodeFunctionKey(code);
}

}  // namespace dw
