#include "presentation/card_painter.hpp"

#include <algorithm>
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
constexpr int frameWidth = 8;
constexpr int areaWidth = frameWidth + 1;  // and one blank column to the frame's right

// The frame's top and bottom lines, corners included.
using FrameLine = std::array<char, frameWidth>;
constexpr FrameLine frameLine(unsigned char leftCorner, unsigned char rightCorner) {
    FrameLine line{};
    line.fill(static_cast<char>(glyph::horizontal));
    line.front() = static_cast<char>(leftCorner);
    line.back() = static_cast<char>(rightCorner);
    return line;
}
constexpr FrameLine topLine = frameLine(glyph::topLeft, glyph::topRight);
constexpr FrameLine bottomLine = frameLine(glyph::bottomLeft, glyph::bottomRight);

// The frame's columns with the corner marks inside, row by row from the top line down, as
// drawing the marks and then the frame leaves them: composed apart and written a row at a
// time, rather than glyph by glyph with a locate, a compare and a change count each. Nothing
// is shown between the blanking's pause and the click, so only the result can be seen.
// Each row is composed in a vector register, cell by cell at places known when compiling: a
// row put together cell by cell in memory and read back whole waits for those writes to
// reach the cache, and that wait cost more than the glyph by glyph drawing did.
constexpr int faceHeight = bottomRow - topRow + 1;
static_assert(upperMarkRow == topRow + 1 && lowerMarkRow == bottomRow - 1 && faceHeight == 6,
              "a face is its top line, the upper marks, two plain rows, the lower marks, its bottom line");
using detail::CellWord;
using detail::EightCells;
static_assert(sizeof(EightCells) == frameWidth * sizeof(CellWord));
using Face = std::array<EightCells, faceHeight>;

constexpr CellWord cellIn(Style role, unsigned char glyph) {
    return detail::cellWord(glyph, role.foreground & 15, role.background & 7);
}

EightCells frameRow(const FrameLine& line) {
    EightCells row{};
    for (int k = 0; k < frameWidth; ++k) row[k] = cellIn(style::cardFace, static_cast<unsigned char>(line[k]));
    return row;
}
constexpr CellWord side = cellIn(style::cardFace, glyph::vertical);

// The label, `length` characters long, from a column known when compiling.
template <int column, int length>
void putLabel(EightCells& row, std::string_view label, CellWord colours) {
    static_assert(column >= 0 && column + length <= frameWidth);
    for (int k = 0; k < length; ++k) row[column + k] = static_cast<CellWord>(static_cast<unsigned char>(label[k]) | colours);
}

// A label of another length (valueLabel's have one to three characters), from its column
// on, kept to the frame's columns. Not inlined: a row written at places known only when
// running is kept in memory, and a row that lives in memory on the way of the common labels
// too is written there cell by cell and read back whole, a load that waits for every store.
[[gnu::noinline]] EightCells withLabelAt(EightCells row, int column, std::string_view label, CellWord colours) {
    for (std::size_t k = 0; k < label.size() && column + static_cast<int>(k) < frameWidth; ++k) {
        row[column + static_cast<int>(k)] = static_cast<CellWord>(static_cast<unsigned char>(label[k]) | colours);
    }
    return row;
}

// `blank` is the cell the area was blanked with. The corner marks go in first and the frame's
// sides over them, as the drawing goes: a spot label's sign blank falls under the left side.
Face composeFace(unsigned char suit, std::string_view label, CellWord blank) {
    EightCells upper = EightCells{} + blank;
    EightCells middle = upper;
    EightCells lower = upper;

    const bool red = suit == glyph::diamond || suit == glyph::heart;
    const CellWord marks = cellIn(red ? style::redSuit : style::cardFace, 0);
    // A one-character label stands at column 1; a longer one from column 0, so a spot
    // label's digits start at 1 as well. Below, each ends at column 6.
    switch (label.size()) {
        case 1: putLabel<1, 1>(upper, label, marks), putLabel<6, 1>(lower, label, marks); break;
        case 2: putLabel<0, 2>(upper, label, marks), putLabel<5, 2>(lower, label, marks); break;
        case 3: putLabel<0, 3>(upper, label, marks), putLabel<4, 3>(lower, label, marks); break;
        default:
            upper = withLabelAt(upper, 0, label, marks);
            lower = withLabelAt(lower, std::max(0, frameWidth - 1 - static_cast<int>(label.size())), label, marks);
    }
    upper[6] = static_cast<CellWord>(suit | marks);
    lower[1] = static_cast<CellWord>(suit | marks);

    const auto withSides = [](EightCells row) {
        row[0] = side;
        row[frameWidth - 1] = side;
        return row;
    };
    middle = withSides(middle);
    return {frameRow(topLine), withSides(upper), middle, middle, withSides(lower), frameRow(bottomLine)};
}

}  // namespace

void paintCard(Game& game, Platform& pc, int position) {
    TextScreen& screen = pc.screen();
    const int left = cardLeftColumn(position);
    screen.fill(topRow, left, bottomRow - topRow + 1, areaWidth, ' ');
    const Face face = composeFace(game.table.faceGlyph, game.table.faceLabel,
                                  cellIn({screen.foreground(), screen.background()}, ' '));
    pacedPause(game, pc, 1);
    screen.putRows(topRow, left, face);
    useStyle(screen, style::cardFace);
    playCardClick(game, pc);
    pacedPause(game, pc, 1);
}

}  // namespace dw
