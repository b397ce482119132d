#pragma once
// Where the player types a hand to play, in coach mode: the coach's last two rows, one for
// what to do (or what is wrong with the text), one for the text typed. No screen of the hand
// cycle writes there.
#include <string_view>

#include "platform/text_screen.hpp"

namespace dw {

inline constexpr int typedHandMessageRow = 24;
inline constexpr int typedHandTextRow = 25;

// Replaces both rows; a message that warns is shown as a warning. The cursor and the colour
// in effect are left as they were.
void drawTypedHandRows(TextScreen& screen, std::string_view message, bool warns, std::string_view typed);

// At the start of a hand with the coach on: the keys that open its screens, on its last row.
void drawCoachKeys(TextScreen& screen);

}  // namespace dw
