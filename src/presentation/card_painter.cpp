#include "presentation/card_painter.hpp"

#include <array>
#include <string_view>

#include "presentation/pacing.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/styles.hpp"

namespace dw {

namespace {

namespace glyph {
constexpr unsigned char topLeft = 218, horizontal = 196, topRight = 191;
constexpr unsigned char vertical = 179, bottomLeft = 192, bottomRight = 217;
constexpr unsigned char diamond = 4, heart = 3;
}  // namespace glyph

constexpr int topRow = 4, bottomRow = 9, upperMarkRow = 5, lowerMarkRow = 8;
constexpr int areaWidth = 9;  // the frame's eight columns and one blank column to its right

// The frame's top and bottom lines, corners included, each written in one print.
using FrameLine = std::array<char, 8>;
constexpr FrameLine frameLine(unsigned char leftCorner, unsigned char rightCorner) {
    FrameLine line{};
    line.fill(static_cast<char>(glyph::horizontal));
    line.front() = static_cast<char>(leftCorner);
    line.back() = static_cast<char>(rightCorner);
    return line;
}
constexpr FrameLine topLine = frameLine(glyph::topLeft, glyph::topRight);
constexpr FrameLine bottomLine = frameLine(glyph::bottomLeft, glyph::bottomRight);

void drawCornerMarks(TextScreen& screen, int left, unsigned char suit, std::string_view label) {
    const bool red = suit == glyph::diamond || suit == glyph::heart;
    useStyle(screen, red ? style::redSuit : style::cardFace);
    // A one-character label stands at left + 1; a spot label's sign blank falls under the
    // frame line, so its digits start at left + 1 as well.
    const int length = static_cast<int>(label.size());
    screen.printAt(upperMarkRow, length == 1 ? left + 1 : left, label);
    screen.putGlyph(upperMarkRow, left + 6, suit);
    screen.putGlyph(lowerMarkRow, left + 1, suit);
    screen.printAt(lowerMarkRow, left + 7 - length, label);
}

void drawFrame(TextScreen& screen, int left) {
    useStyle(screen, style::cardFace);
    screen.printAt(topRow, left, {topLine.data(), topLine.size()});
    for (int row = topRow + 1; row < bottomRow; ++row) {
        screen.putGlyph(row, left, glyph::vertical);
        screen.putGlyph(row, left + 7, glyph::vertical);
    }
    screen.printAt(bottomRow, left, {bottomLine.data(), bottomLine.size()});
}

}  // namespace

void paintCard(Game& game, Platform& pc, int position) {
    TextScreen& screen = pc.screen();
    const int left = cardLeftColumn(position);
    screen.fill(topRow, left, bottomRow - topRow + 1, areaWidth, ' ');
    pacedPause(game, pc, 1);
    drawCornerMarks(screen, left, game.table.faceGlyph, game.table.faceLabel);
    drawFrame(screen, left);
    playCardClick(game, pc);
    pacedPause(game, pc, 1);
}

}  // namespace dw
