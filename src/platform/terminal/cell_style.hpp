#pragma once
// How a PC colour pair (foreground 0-15, background 0-7) looks on a terminal, whatever
// colours it has. Pure arithmetic, so every terminal kind can be checked without one.
namespace dw {

enum class ColorDepth {
    None,     // no colours: the light grey background shown reversed, bright text bold
    Eight,    // the eight ANSI colours: bright foregrounds become bold
    Sixteen,  // the sixteen ANSI colours, in whatever shades the user's theme gives them
    Cube256,  // the xterm cube and grey ramp: the PC's own shades whatever the theme
};

ColorDepth colorDepthFor(bool hasColors, int colors);

struct CellStyle {
    short foreground = -1;  // a terminal colour number; -1 with ColorDepth::None
    short background = -1;
    bool bold = false;
    bool reverse = false;
    bool operator==(const CellStyle&) const = default;
};

CellStyle styleFor(ColorDepth depth, int foreground, int background);

// The colour of the 256-colour palette (16-255, never the theme-dependent 0-15) nearest to
// the PC colour.
short cubeColorFor(int pcColor);

}  // namespace dw
