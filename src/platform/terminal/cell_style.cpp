#include "platform/terminal/cell_style.hpp"

#include <array>

namespace dw {

namespace {

struct Rgb {
    int red, green, blue;
};

// The PC's sixteen text colours. 6 is brown, not dark yellow; 7 is the light grey that every
// screen of the game is drawn on.
constexpr std::array<Rgb, 16> pcPalette{{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// The PC orders blue before red; ANSI orders red first.
constexpr std::array<short, 8> ansiOrder{0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::array<int, 6> cubeLevels{0, 95, 135, 175, 215, 255};

Rgb paletteRgb(int index) {
    if (index < 232) {
        const int cube = index - 16;
        return {cubeLevels[cube / 36], cubeLevels[cube / 6 % 6], cubeLevels[cube % 6]};
    }
    const int grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
}

int distance(Rgb a, Rgb b) {
    const int r = a.red - b.red, g = a.green - b.green, bl = a.blue - b.blue;
    return r * r + g * g + bl * bl;
}

}  // namespace

ColorDepth colorDepthFor(bool hasColors, int colors) {
    if (!hasColors || colors < 8) return ColorDepth::None;
    if (colors >= 256) return ColorDepth::Cube256;
    if (colors >= 16) return ColorDepth::Sixteen;
    return ColorDepth::Eight;
}

short cubeColorFor(int pcColor) {
    const Rgb want = pcPalette[static_cast<std::size_t>(pcColor & 15)];
    short best = 16;
    for (short index = 16; index < 256; ++index) {
        if (distance(paletteRgb(index), want) < distance(paletteRgb(best), want)) best = index;
    }
    return best;
}

CellStyle styleFor(ColorDepth depth, int foreground, int background) {
    foreground &= 15;
    background &= 7;
    switch (depth) {
        case ColorDepth::None:
            return CellStyle{-1, -1, foreground >= 8, background == 7};
        case ColorDepth::Eight:
            return CellStyle{ansiOrder[foreground & 7], ansiOrder[background], foreground >= 8, false};
        case ColorDepth::Sixteen:
            return CellStyle{static_cast<short>(ansiOrder[foreground & 7] + (foreground & 8)), ansiOrder[background],
                             false, false};
        case ColorDepth::Cube256:
            return CellStyle{cubeColorFor(foreground), cubeColorFor(background), false, false};
    }
    return CellStyle{};
}

}  // namespace dw
