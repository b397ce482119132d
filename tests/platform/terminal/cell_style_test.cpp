#include "platform/terminal/cell_style.hpp"

#include <gtest/gtest.h>

#include <curses.h>

namespace dw::test {
namespace {

TEST(CellStyle, DepthFromWhatTheTerminalHas) {
    struct Case {
        bool hasColors;
        int colors;
        ColorDepth want;
    };
    const Case cases[] = {
        {false, 0, ColorDepth::None},      {false, 256, ColorDepth::None}, {true, 2, ColorDepth::None},
        {true, 8, ColorDepth::Eight},      {true, 15, ColorDepth::Eight},  {true, 16, ColorDepth::Sixteen},
        {true, 88, ColorDepth::Sixteen},   {true, 256, ColorDepth::Cube256},
        {true, 16777216, ColorDepth::Cube256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colors);
        EXPECT_EQ(colorDepthFor(c.hasColors, c.colors), c.want);
    }
}

CellStyle style(int foreground, int background, bool bold, bool reverse) {
    return CellStyle{static_cast<short>(foreground), static_cast<short>(background), bold, reverse};
}

// The PC's colours, foreground on background, as the screens use them.
TEST(CellStyle, PcColoursOnEachKindOfTerminal) {
    struct Case {
        ColorDepth depth;
        int foreground, background;
        CellStyle want;
        const char* what;
    };
    const Case cases[] = {
        // eight colours: PC blue and red swap places in ANSI order; brights are bold
        {ColorDepth::Eight, 0, 7, style(COLOR_BLACK, COLOR_WHITE, false, false), "text on grey"},
        {ColorDepth::Eight, 1, 7, style(COLOR_BLUE, COLOR_WHITE, false, false), "blue prompt"},
        {ColorDepth::Eight, 4, 7, style(COLOR_RED, COLOR_WHITE, false, false), "red banner"},
        {ColorDepth::Eight, 7, 4, style(COLOR_WHITE, COLOR_RED, false, false), "grey S on red"},
        {ColorDepth::Eight, 6, 0, style(COLOR_YELLOW, COLOR_BLACK, false, false), "brown"},
        {ColorDepth::Eight, 14, 7, style(COLOR_YELLOW, COLOR_WHITE, true, false), "yellow is bold brown"},
        {ColorDepth::Eight, 9, 1, style(COLOR_BLUE, COLOR_BLUE, true, false), "light blue on blue"},
        // sixteen colours: brights are the upper eight
        {ColorDepth::Sixteen, 14, 7, style(COLOR_YELLOW + 8, COLOR_WHITE, false, false), "yellow"},
        {ColorDepth::Sixteen, 12, 3, style(COLOR_RED + 8, COLOR_CYAN, false, false), "light red on cyan"},
        {ColorDepth::Sixteen, 1, 7, style(COLOR_BLUE, COLOR_WHITE, false, false), "blue prompt"},
        // 256 colours: the PC's own shades from the cube and the grey ramp
        {ColorDepth::Cube256, 1, 7, style(19, 248, false, false), "blue on light grey"},
        {ColorDepth::Cube256, 4, 7, style(124, 248, false, false), "red on light grey"},
        {ColorDepth::Cube256, 7, 4, style(248, 124, false, false), "grey S on red"},
        {ColorDepth::Cube256, 14, 7, style(227, 248, false, false), "yellow"},
        {ColorDepth::Cube256, 6, 0, style(130, 16, false, false), "brown, not dark yellow"},
        // no colours: the grey screen reversed, bright text bold
        {ColorDepth::None, 0, 7, style(-1, -1, false, true), "text on grey"},
        {ColorDepth::None, 14, 7, style(-1, -1, true, true), "bright text on grey"},
        {ColorDepth::None, 7, 4, style(-1, -1, false, false), "grey on red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(styleFor(c.depth, c.foreground, c.background), c.want);
    }
}

TEST(CellStyle, CubeColoursAreNearAndNeverTheThemeColours) {
    // Worked out by hand from the cube levels 0, 95, 135, 175, 215, 255 and the greys 8 + 10n:
    // PC 0xAA is nearest 175, 0x55 nearest 95; light grey 0xAAAAAA nearest grey 168.
    struct Case {
        int pcColor;
        short want;
    };
    const Case cases[] = {
        {0, 16},   {1, 19},   {2, 34},   {3, 37},   {4, 124},  {5, 127},  {6, 130},  {7, 248},
        {8, 240},  {9, 63},   {10, 83},  {11, 87},  {12, 203}, {13, 207}, {14, 227}, {15, 231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pcColor);
        EXPECT_EQ(cubeColorFor(c.pcColor), c.want);
    }
}

}  // namespace
}  // namespace dw::test
