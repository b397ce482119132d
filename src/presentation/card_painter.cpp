#include "presentation/card_painter.hpp"

#include <string_view>

#include "cards/card_text.hpp"
#include "presentation/pacing.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/styles.hpp"

namespace dw {

namespace {

namespace glyph {
constexpr unsigned char topLeft = 218, horizontal = 196, topRight = 191;
constexpr unsigned char vertical = 179, bottomLeft = 192, bottomRight = 217;
}  // namespace glyph

constexpr int topRow = 4, bottomRow = 9, upperMarkRow = 5, lowerMarkRow = 8;
constexpr int frameWidth = 8;
constexpr int areaWidth = frameWidth + 1;  // and one blank column to the frame's right

// The value in the top-left and bottom-right corners, the suit in the other two. A
// one-character label stands at left + 1; a spot card's label keeps its sign blank, which
// falls under the frame line, so its digits start at left + 1 as well. Below, every label
// ends at left + 6.
void drawCornerMarks(TextScreen& screen, int left, Card card) {
    const std::string_view label = faceLabel(card);
    const int length = static_cast<int>(label.size());
    useStyle(screen, isRedCard(card) ? style::redSuit : style::cardFace);
    screen.printAt(upperMarkRow, length == 1 ? left + 1 : left, label);
    screen.putGlyph(upperMarkRow, left + 6, faceGlyph(card));
    screen.putGlyph(lowerMarkRow, left + 1, faceGlyph(card));
    screen.printAt(lowerMarkRow, left + frameWidth - 1 - length, label);
}

// The frame's top and bottom lines, corners included.
void drawFrameLine(TextScreen& screen, int row, int left, unsigned char leftCorner, unsigned char rightCorner) {
    screen.putGlyph(row, left, leftCorner);
    for (int column = left + 1; column < left + frameWidth - 1; ++column) screen.putGlyph(row, column, glyph::horizontal);
    screen.putGlyph(row, left + frameWidth - 1, rightCorner);
}

void drawFrame(TextScreen& screen, int left) {
    useStyle(screen, style::cardFace);
    drawFrameLine(screen, topRow, left, glyph::topLeft, glyph::topRight);
    for (int row = topRow + 1; row < bottomRow; ++row) {
        screen.putGlyph(row, left, glyph::vertical);
        screen.putGlyph(row, left + frameWidth - 1, glyph::vertical);
    }
    drawFrameLine(screen, bottomRow, left, glyph::bottomLeft, glyph::bottomRight);
}

}  // namespace

void paintCard(Game& game, Platform& pc, int position, Card card) {
    TextScreen& screen = pc.screen();
    const int left = cardLeftColumn(position);
    screen.fill(topRow, left, bottomRow - topRow + 1, areaWidth, ' ');
    pacedPause(game, pc, 1);
    drawCornerMarks(screen, left, card);
    drawFrame(screen, left);
    playCardClick(game, pc);
    pacedPause(game, pc, 1);
}

}  // namespace dw
