#pragma once
// The 80 x 25 colour text screen the game draws on: a grid of value cells with a cursor and
// a current colour, and no terminal inside. Backends copy it to a real device.
//
// Every hand the game plays redraws hundreds of cells and clears the screen once, and the
// headless simulation plays hundreds of thousands of hands a second: each cell is kept as
// one 16-bit word, so a print writes a row's cells eight at a time in a vector register (or
// four, two, one in a plain word), and a clear copies a whole blank screen kept for it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/row_cells.hpp"

namespace dw {

struct Cell {
    unsigned char glyph = ' ';       // a code page 437 byte
    unsigned char foreground = 0;    // 0..15
    unsigned char background = 7;    // 0..7
    bool operator==(const Cell&) const = default;
};

// Where the next print goes and in what colours: what a drawing that must leave no trace
// saves before it and puts back after it.
struct Pen {
    int row = 1;
    int column = 1;  // 81 after a print that filled the row: the next character wraps
    int foreground = 7;
    int background = 0;
    bool operator==(const Pen&) const = default;
};

class TextScreen {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    // In the header: every drawing sets its colours, two dozen times a hand.
    void setColor(int foreground, int background) {
        foreground_ = static_cast<unsigned char>(foreground & 15);
        background_ = static_cast<unsigned char>(background & 7);
        colours_ = wordOf(0, foreground_, background_);
    }
    int foreground() const { return foreground_; }
    int background() const { return background_; }

    // Rows and columns count from 1, as on the PC.
    void locate(int row, int column) {
        row_ = std::clamp(row, 1, rows);
        column_ = std::clamp(column, 1, columns);
    }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

    Pen pen() const { return {row_, column_, foreground_, background_}; }
    void restorePen(const Pen& pen);

    // Writes at the cursor in the current colour and moves the cursor on. Nothing beyond the
    // text is erased: a shorter text leaves the tail of a longer one. Past column 80 the text
    // wraps to the next row; past row 25 the screen scrolls up.
    [[gnu::always_inline]] void print(std::string_view text) {
        // Always inlined, with the writing of the cells: nearly every text fits in what is
        // left of its row, and most are constants whose lengths then choose how their cells
        // are written at compile time.
        const auto* glyphs = reinterpret_cast<const unsigned char*>(text.data());
        if (text.size() > static_cast<std::size_t>(columns + 1 - column_)) {
            printWrapping(glyphs, text.size());
            return;
        }
        if (detail::writeRowCellsInPlace(cursorCell(), text.size(), detail::TextCells{glyphs, colours_})) ++generation_;
        column_ += static_cast<int>(text.size());
    }
    // As print, then a line end: the cursor goes to column 1 of the next row (scrolling at 25).
    void printLine(std::string_view text);
    [[gnu::always_inline]] void printAt(int row, int column, std::string_view text) {
        locate(row, column);
        print(text);
    }
    void putGlyph(int row, int column, unsigned char glyph) {
        // In the header: the card frames are drawn a glyph at a time.
        locate(row, column);
        Word& target = cells_[static_cast<std::size_t>((row_ - 1) * columns + column_ - 1)];
        const Word written = static_cast<Word>(glyph | colours_);
        if (target != written) {
            target = written;
            ++generation_;
        }
        ++column_;
    }

    // Rows of eight cells in their own colours, one under another from a place: what printing
    // them row after row does, the cursor after the last row's cells, except that cells past
    // column 80 are left out rather than wrapped. A card's face is composed apart and written
    // so, each row in one group.
    template <std::size_t height>
    void putRows(int top, int left, const std::array<detail::EightCells, height>& lines) {
        const bool inside = top >= 1 && top + static_cast<int>(height) - 1 <= rows && left >= 1 && left + 7 <= columns;
        if (!inside) {
            for (std::size_t k = 0; k < height; ++k) putRowClipped(top + static_cast<int>(k), left, lines[k]);
            return;
        }
        Word* target = cells_.data() + (top - 1) * columns + left - 1;
        detail::EightCells changed{};
        for (const detail::EightCells& line : lines) {
            const auto before = detail::readGroup<detail::EightCells>(target);
            detail::writeGroup(target, line);
            changed |= before ^ line;
            target += columns;
        }
        if (detail::anyBitSet(changed)) ++generation_;
        row_ = top + static_cast<int>(height) - 1;
        column_ = left + 8;
    }

    // What printing `width` copies of the glyph at column `left` of each row from `top` down
    // does, row after row: the cells in the current colours, the cursor after the last row's
    // glyphs. A card's area is blanked this way before its face is drawn.
    void fill(int top, int left, int height, int width, unsigned char glyph);

    // Every cell blank in the current colours; the cursor home.
    void clear();

    Cell cell(int row, int column) const;
    // Whether a row holds the same cells as that row of another screen: whole rows compared
    // at once, for tests that compare two games read by read.
    bool sameRow(int row, const TextScreen& other) const;
    // The glyph bytes of one row (80 of them), or of a span of it, for tests and tools.
    std::string rowText(int row) const;
    std::string textAt(int row, int column, int length) const;

    // Grows whenever a cell changes (writing what is already there is no change), so a
    // backend can tell whether there is anything new to show.
    std::uint64_t generation() const { return generation_; }

    // Same cells, cursor and colours; how often it was redrawn does not matter.
    bool sameContent(const TextScreen& other) const;

private:
    using Word = detail::CellWord;
    static constexpr Word wordOf(unsigned char glyph, int foreground, int background) {
        return detail::cellWord(glyph, foreground, background);
    }
    static constexpr std::array<Word, rows * columns> filledWith(Word word) {
        std::array<Word, rows * columns> cells{};
        for (Word& cell : cells) cell = word;
        return cells;
    }

    Word* cursorCell() { return cells_.data() + (row_ - 1) * columns + column_ - 1; }
    void printWrapping(const unsigned char* glyphs, std::size_t length);
    void putRowClipped(int row, int column, detail::EightCells line);
    void fillByPrinting(int top, int left, int height, int width, unsigned char glyph);
    void lineEnd();
    void scrollUp();

    // From the start of a cache line, as the blank screen a clear copies: the copy's wide
    // stores then never straddle two lines.
    alignas(64) std::array<Word, rows * columns> cells_ = filledWith(wordOf(' ', Cell{}.foreground, Cell{}.background));
    int row_ = 1;
    int column_ = 1;
    unsigned char foreground_ = 7;
    unsigned char background_ = 0;
    Word colours_ = wordOf(0, 7, 0);  // the current colours as a word with no glyph
    std::uint64_t generation_ = 0;
};

}  // namespace dw
