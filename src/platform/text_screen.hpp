#pragma once
// The 80 x 25 colour text screen the game draws on: a grid of value cells with a cursor and
// a current colour, and no terminal inside. Backends copy it to a real device.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

    void setColor(int foreground, int background);
    int foreground() const { return foreground_; }
    int background() const { return background_; }

    // Rows and columns count from 1, as on the PC; a place off the screen is taken to its edge.
    void locate(int row, int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

    Pen pen() const { return {row_, column_, foreground_, background_}; }
    void restorePen(const Pen& pen);

    // Writes at the cursor in the current colour and moves the cursor on. Nothing beyond the
    // text is erased: a shorter text leaves the tail of a longer one. Past column 80 the text
    // wraps to the next row; past row 25 the screen scrolls up.
    void print(std::string_view text);
    // As print, then a line end: the cursor goes to column 1 of the next row (scrolling at 25).
    void printLine(std::string_view text);
    void printAt(int row, int column, std::string_view text);
    // One glyph at a place, as printing it there would.
    void putGlyph(int row, int column, unsigned char glyph);

    // What printing `width` copies of the glyph at column `left` of each row from `top` down
    // does, row after row: the cells in the current colours, the cursor after the last row's
    // glyphs. A card's area is blanked this way before its face is drawn.
    void fill(int top, int left, int height, int width, unsigned char glyph);

    // Every cell blank in the current colours; the cursor home.
    void clear();

    Cell cell(int row, int column) const;
    // Whether a row holds the same cells as that row of another screen, for tests that
    // compare two games read by read.
    bool sameRow(int row, const TextScreen& other) const;
    // The glyph bytes of one row (80 of them), or of a span of it, for tests and tools.
    std::string rowText(int row) const;
    std::string textAt(int row, int column, int length) const;

    // Grows whenever a cell changes (writing what is already there is no change), so a
    // backend can tell whether there is anything new to show.
    std::uint64_t generation() const { return generation_; }

    // Same cells, cursor and colours; how often it was redrawn does not matter.
    bool sameContent(const TextScreen& other) const;

    // The cells, cursor and colours of a copy taken earlier, back as they were: a screen of
    // its own drawn over this one gives it back so. It counts as a change, however the copy's
    // count stood, so the backend shows it.
    void restore(const TextScreen& saved);

private:
    Cell& at(int row, int column) { return cells_[static_cast<std::size_t>((row - 1) * columns + column - 1)]; }
    const Cell& at(int row, int column) const {
        return cells_[static_cast<std::size_t>((row - 1) * columns + column - 1)];
    }
    // Writes one cell; true when it was not so already.
    bool write(int row, int column, unsigned char glyph);
    void lineEnd();
    void scrollUp();

    std::array<Cell, rows * columns> cells_{};
    int row_ = 1;
    int column_ = 1;
    unsigned char foreground_ = 7;
    unsigned char background_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace dw
