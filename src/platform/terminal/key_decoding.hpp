#pragma once
// What a key read from curses means to the game. Kept apart from the reading so that every
// code can be checked without a terminal.
#include <cstdint>
#include <optional>

#include "platform/platform.hpp"

namespace dw {

// How curses delivered the code: as a character, or as one of its KEY_* function-key codes.
enum class CursesInput { Character, FunctionKey };

// The PC's key code, or nothing for a key the PC would not give as a character (arrows,
// function keys, a resize, a character outside code page 437).
std::optional<Key> decodeKey(CursesInput input, std::uint32_t code);

}  // namespace dw
