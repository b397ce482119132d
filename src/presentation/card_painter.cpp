#include "presentation/card_painter.hpp"

#include <string>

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

void drawCornerMarks(TextScreen& screen, int left, unsigned char suit, const std::string& label) {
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
    const std::string line(6, static_cast<char>(glyph::horizontal));
    screen.putGlyph(topRow, left, glyph::topLeft);
    screen.print(line);
    screen.putGlyph(topRow, left + 7, glyph::topRight);
    for (int row = topRow + 1; row < bottomRow; ++row) {
        screen.putGlyph(row, left, glyph::vertical);
        screen.putGlyph(row, left + 7, glyph::vertical);
    }
    screen.putGlyph(bottomRow, left, glyph::bottomLeft);
    screen.print(line);
    screen.putGlyph(bottomRow, left + 7, glyph::bottomRight);
}

}  // namespace

void paintCard(Game& game, Platform& pc, int position) {
    TextScreen& screen = pc.screen();
    const int left = cardLeftColumn(position);
    const std::string blanks(9, ' ');
    for (int row = topRow; row <= bottomRow; ++row) screen.printAt(row, left, blanks);
    pacedPause(game, pc, 1);
    drawCornerMarks(screen, left, game.table.faceGlyph, game.table.faceLabel);
    drawFrame(screen, left);
    playCardClick(game, pc);
    pacedPause(game, pc, 1);
}

}  // namespace dw
