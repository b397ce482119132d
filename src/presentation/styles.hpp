#pragma once
// The colours of the screens, by role: a screen says what a text is, and this file alone says
// how that looks. Restyling the game means changing the roles here, not the screens.
#include "platform/text_screen.hpp"

namespace dw {

// The PC text palette numbers. Only the roles below, and whatever really means a palette
// entry (a test reading the cells back), name these.
namespace color {

inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int red = 4;
inline constexpr int lightGrey = 7;
inline constexpr int lightRed = 12;
inline constexpr int yellow = 14;
inline constexpr int white = 15;

}  // namespace color

struct Style {
    int foreground;
    int background;
};

namespace style {

// The background every screen is drawn on.
inline constexpr int ground = color::lightGrey;

// Plain text, and what a screen leaves in effect once it is drawn, so the clock of its key
// wait is usually written in it.
inline constexpr Style text{color::black, ground};
// A card's frame, and the marks of clubs and spades.
inline constexpr Style cardFace{color::black, ground};
// The marks of hearts and diamonds.
inline constexpr Style redSuit{color::red, ground};
// A card a hold keeps, among the five the coach's panel shows: dark, as if lifted off the
// table, so it stands out without colour too.
inline constexpr Style heldCardFace{color::white, color::black};
inline constexpr Style heldRedSuit{color::lightRed, color::black};
// What the player reads and answers: prompts, menus, frames, counters, messages.
inline constexpr Style prompt{color::blue, ground};
// What must catch the eye: banners, warnings, the setting or choice in force.
inline constexpr Style highlight{color::red, ground};
// The flash of the credits animation when its two symbols meet.
inline constexpr Style celebration{color::yellow, ground};
// A key letter shown as a key of its own, the main menu's "S".
inline constexpr Style keyCap{color::lightGrey, color::red};
// Nothing to see: a screen cleared in it is the bare ground.
inline constexpr Style blank{ground, ground};

}  // namespace style

// The text screen below knows colours only as numbers, not the roles of the game above it.
inline void useStyle(TextScreen& screen, Style role) { screen.setColor(role.foreground, role.background); }

}  // namespace dw
