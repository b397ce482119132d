/*
 * Checks decodeKey, which turns one curses input into the key value a PC would give, or into
 * nothing. Each input is a number together with its kind, since curses reports characters and
 * function keys separately. A table covers the special cases one by one, and a loop covers the
 * printable ASCII range.
 */
#include "platform/terminal/key_decoding.hpp"

#include <gtest/gtest.h>

#include <curses.h>

namespace dw::test {
namespace {

struct Case {
    CursesInput input;
    std::uint32_t code;
    // An empty optional means that the input yields no key at all, which differs from a key of
    // value 0.
    std::optional<Key> want;
    const char* what;
};

constexpr auto character = CursesInput::Character;
constexpr auto function = CursesInput::FunctionKey;

TEST(KeyDecoding, CodesToThePcKeys) {
    // Characters come in as Unicode and leave as code page 437, so 0xE9 becomes 130. Two inputs
    // may share one key: 127 and KEY_BACKSPACE both give 8, and 13 and KEY_ENTER both give
    // keyEnter.
    const Case cases[] = {
        // the keys the game compares exactly
        {character, 13, keyEnter, "Enter with nonl"},
        {character, 27, keyEsc, "a lone Esc"},
        {character, ' ', keySpace, "spacebar"},
        {character, '1', '1', "digit"},
        {character, 'c', 'c', "lower-case letter"},
        {character, 'C', 'C', "upper-case letter"},
        {character, 'y', 'y', "the quit answer"},
        // control characters keep their codes, as the PC gives them
        {character, 10, 10, "Ctrl-J stays a line feed"},
        {character, 9, 9, "Tab"},
        {character, 19, 19, "Ctrl-S, with flow control off"},
        {character, 8, 8, "Ctrl-H"},
        {character, 127, 8, "the terminal's Backspace is the PC's 8"},
        {character, 0, std::nullopt, "Ctrl-Space is no character on the PC"},
        // beyond ASCII: code page 437 where the PC has the character
        {character, 0xE9, 130, "e acute"},
        {character, 0xA3, 156, "pound sign"},
        {character, 0x20AC, std::nullopt, "euro sign"},
        {character, 0x2665, std::nullopt, "a heart cannot be typed as byte 3"},
        {character, 0x85, std::nullopt, "C1 control"},
        // function keys: only the two that the PC gives as characters
        {function, KEY_ENTER, keyEnter, "keypad Enter"},
        {function, KEY_BACKSPACE, 8, "Backspace key"},
        {function, KEY_UP, std::nullopt, "arrow up"},
        {function, KEY_DOWN, std::nullopt, "arrow down"},
        {function, KEY_LEFT, std::nullopt, "arrow left"},
        {function, KEY_RIGHT, std::nullopt, "arrow right"},
        {function, KEY_F(1), std::nullopt, "F1"},
        {function, KEY_F(12), std::nullopt, "F12"},
        {function, KEY_HOME, std::nullopt, "Home"},
        {function, KEY_NPAGE, std::nullopt, "Page Down"},
        {function, KEY_DC, std::nullopt, "Delete"},
        {function, KEY_RESIZE, std::nullopt, "a resize is no key"},
        {function, KEY_MOUSE, std::nullopt, "mouse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeKey(c.input, c.code), c.want);
    }
}

TEST(KeyDecoding, PrintableAsciiPassesThrough) {
    // The loop stops short of 127 because that code does not pass through: it becomes 8, as the
    // table above has it.
    for (std::uint32_t code = 32; code < 127; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(decodeKey(character, code), static_cast<Key>(code));
    }
}

}  // namespace
}  // namespace dw::test
