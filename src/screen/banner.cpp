#include "screen/banner.hpp"

#include <string>

#include "screen/colors.hpp"

namespace dw {

namespace {
constexpr unsigned char topLeft = 213, doubleLine = 205, topRight = 184;
constexpr unsigned char vertical = 179, bottomLeft = 212, bottomRight = 190;
constexpr int left = 24, right = 55, width = right - left - 1;
}  // namespace

void drawBannerFrame(Platform& pc, std::string_view subtitle) {
    TextScreen& screen = pc.screen();
    screen.clear();
    screen.setColor(color::blue, color::lightGrey);
    const std::string line(width, static_cast<char>(doubleLine));
    const std::string blanks(width, ' ');
    screen.putGlyph(3, left, topLeft);
    screen.print(line);
    screen.putGlyph(3, right, topRight);
    for (int row = 4; row <= 7; ++row) {
        screen.putGlyph(row, left, vertical);
        screen.print(blanks);
        screen.putGlyph(row, right, vertical);
    }
    screen.putGlyph(8, left, bottomLeft);
    screen.print(line);
    screen.putGlyph(8, right, bottomRight);

    screen.setColor(color::red, color::lightGrey);
    screen.printAt(5, 25, bannerLine);
    screen.printAt(6, 25, subtitle);
    screen.setColor(color::blue, color::lightGrey);
}

void showClock(Platform& pc) { pc.screen().printAt(1, 74, pc.timeOfDay().substr(0, 5)); }

}  // namespace dw
