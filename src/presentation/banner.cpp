#include "presentation/banner.hpp"

#include <string>

#include "presentation/styles.hpp"

namespace dw {

namespace {
constexpr unsigned char topLeft = 213, doubleLine = 205, topRight = 184;
constexpr unsigned char vertical = 179, bottomLeft = 212, bottomRight = 190;
constexpr int left = 24, right = 55, width = right - left - 1;
constexpr int frameHeight = 6;
constexpr int bannerOffset = 2;  // rows below the top of the frame
constexpr int bannerColumn = left + 1;
constexpr int titleBoxTop = 3;
}  // namespace

void drawBanner(TextScreen& screen, int topRow, std::string_view subtitle) {
    const int bottomRow = topRow + frameHeight - 1;
    useStyle(screen, style::prompt);
    const std::string line(width, static_cast<char>(doubleLine));
    const std::string blanks(width, ' ');
    screen.putGlyph(topRow, left, topLeft);
    screen.print(line);
    screen.putGlyph(topRow, right, topRight);
    for (int row = topRow + 1; row < bottomRow; ++row) {
        screen.putGlyph(row, left, vertical);
        screen.print(blanks);
        screen.putGlyph(row, right, vertical);
    }
    screen.putGlyph(bottomRow, left, bottomLeft);
    screen.print(line);
    screen.putGlyph(bottomRow, right, bottomRight);

    useStyle(screen, style::highlight);
    screen.printAt(topRow + bannerOffset, bannerColumn, bannerLine);
    screen.printAt(topRow + bannerOffset + 1, bannerColumn, subtitle);
}

void drawBannerFrame(Platform& pc, std::string_view subtitle) {
    TextScreen& screen = pc.screen();
    screen.clear();
    drawBanner(screen, titleBoxTop, subtitle);
    useStyle(screen, style::prompt);
}

double showClock(Platform& pc) {
    const double now = pc.secondsSinceMidnight();
    // "hh:mm" of the time read once, which is also what the caller gets back.
    pc.screen().printAt(1, 74, formatTimeOfDay(now).substr(0, 5));
    return now;
}

}  // namespace dw
