#include "platform/text_screen.hpp"

#include <algorithm>
#include <cstring>

namespace dw {

void TextScreen::restorePen(const Pen& pen) {
    setColor(pen.foreground, pen.background);
    row_ = std::clamp(pen.row, 1, rows);
    column_ = std::clamp(pen.column, 1, columns + 1);
}

using detail::TextCells;
using detail::writeRowCells;

void TextScreen::printWrapping(const unsigned char* glyphs, std::size_t left) {
    // Whether any cell written was not already so: one change for the whole print.
    bool changed = false;
    for (;;) {
        const std::size_t count = std::min<std::size_t>(left, static_cast<std::size_t>(columns + 1 - column_));
        changed |= writeRowCells(cursorCell(), count, TextCells{glyphs, colours_});
        column_ += static_cast<int>(count);
        glyphs += count;
        left -= count;
        if (left == 0) break;
        // The row is full: the next character wraps to the next row.
        lineEnd();
    }
    if (changed) ++generation_;
}

void TextScreen::printLine(std::string_view text) {
    print(text);
    lineEnd();
}

namespace {

// Blocks eight to sixteen cells wide (the card areas): each row two groups of eight, both
// read before either is written, and the changes of all rows gathered before one test.
bool fillNarrowBlock(detail::CellWord* first, int height, std::size_t width, detail::CellWord cell) {
    using detail::EightCells;
    const EightCells cells = EightCells{} + cell;
    EightCells changed{};
    if (width == 9) {
        // The card areas: a group of eight and the one cell after it, not a second group over
        // the first. The painter reads each row's first eight back whole soon after, and a
        // load that overlaps only part of a store still on its way to the cache waits for it.
        unsigned changedLast = 0;
        for (int row = 0; row < height; ++row, first += TextScreen::columns) {
            const auto before = detail::readGroup<EightCells>(first);
            const detail::CellWord lastBefore = first[8];
            detail::writeGroup(first, cells);
            first[8] = cell;
            changed |= before ^ cells;
            changedLast |= lastBefore ^ cell;
        }
        return detail::anyBitSet(changed) || changedLast != 0;
    }
    for (int row = 0; row < height; ++row, first += TextScreen::columns) {
        const auto firstBefore = detail::readGroup<EightCells>(first);
        const auto lastBefore = detail::readGroup<EightCells>(first + width - 8);
        detail::writeGroup(first, cells);
        detail::writeGroup(first + width - 8, cells);
        changed |= (firstBefore ^ cells) | (lastBefore ^ cells);
    }
    return detail::anyBitSet(changed);
}

// Not inlined: the cell it needs across its calls was otherwise kept on the stack for both
// ways, two bytes stored and four loaded back by the narrow one, a load that waits.
[[gnu::noinline]] bool fillBlock(detail::CellWord* first, int height, std::size_t width, detail::CellWord cell) {
    bool changed = false;
    for (int row = 0; row < height; ++row, first += TextScreen::columns) {
        changed |= writeRowCells(first, width, detail::SameCells{cell});
    }
    return changed;
}

}  // namespace

void TextScreen::fill(int top, int left, int height, int width, unsigned char glyph) {
    const bool inside =
        top >= 1 && height >= 1 && top + height - 1 <= rows && left >= 1 && width >= 1 && left + width - 1 <= columns;
    if (!inside) {
        fillByPrinting(top, left, height, width, glyph);
        return;
    }
    Word* const first = cells_.data() + (top - 1) * columns + left - 1;
    const auto count = static_cast<std::size_t>(width);
    const auto cell = static_cast<Word>(glyph | colours_);
    const bool changed = count >= 8 && count <= 16 ? fillNarrowBlock(first, height, count, cell)
                                                   : fillBlock(first, height, count, cell);
    if (changed) ++generation_;
    row_ = top + height - 1;
    column_ = left + width;
}

void TextScreen::putRowClipped(int row, int column, detail::EightCells line) {
    // Clamped as a print is; what falls past column 80 is left out rather than wrapped, which
    // no card on the screen ever needs.
    locate(row, column);
    std::array<Word, 8> cells;
    std::memcpy(cells.data(), &line, sizeof line);
    const std::size_t count = std::min<std::size_t>(cells.size(), static_cast<std::size_t>(columns + 1 - column_));
    if (writeRowCells(cursorCell(), count, detail::OwnCells{cells.data()})) ++generation_;
    column_ += static_cast<int>(count);
}

void TextScreen::fillByPrinting(int top, int left, int height, int width, unsigned char glyph) {
    // Clamped, wrapped or scrolled as the prints would be: rare enough to be done by them.
    const std::string line(static_cast<std::size_t>(std::max(width, 0)), static_cast<char>(glyph));
    for (int row = top; row < top + height; ++row) printAt(row, left, line);
}

namespace {

// A whole screen of one blank cell, made again only when the colours of the clears change.
// Every hand clears the screen, nearly always in the same colours; copying from here reads
// nothing just written, where filling the first row and doubling it read each copy back out
// of stores still on their way to the cache. Per thread, as screens may be.
struct BlankScreen {
    detail::CellWord blank = 0;
    bool made = false;
    alignas(64) std::array<detail::CellWord, TextScreen::rows * TextScreen::columns> cells{};
};

const std::array<detail::CellWord, TextScreen::rows * TextScreen::columns>& blankScreenOf(detail::CellWord blank) {
    thread_local BlankScreen screen;
    if (!screen.made || screen.blank != blank) {
        screen.cells.fill(blank);
        screen.blank = blank;
        screen.made = true;
    }
    return screen.cells;
}

// The library's copy, which picks the widest stores the processor has: the compiler makes a
// string instruction of a copy whose length it knows, and the simulation ran faster with the
// library's. Kept out of the compiler's sight of its callers (noipa: not inlined, and not
// cloned for the one length it is called with), so that it stays a call of the library's own.
[[gnu::noipa]] void copyCells(void* to, const void* from, std::size_t bytes) { std::memcpy(to, from, bytes); }

}  // namespace

void TextScreen::clear() {
    const auto& blankScreen = blankScreenOf(static_cast<Word>(' ' | colours_));
    // The screen changes when any cell was not blank already.
    if (cells_ != blankScreen) {
        copyCells(cells_.data(), blankScreen.data(), sizeof cells_);
        ++generation_;
    }
    row_ = 1;
    column_ = 1;
}

bool TextScreen::sameContent(const TextScreen& other) const {
    return cells_ == other.cells_ && row_ == other.row_ && column_ == other.column_ &&
           foreground_ == other.foreground_ && background_ == other.background_;
}

Cell TextScreen::cell(int row, int column) const {
    const Word word = cells_[(std::clamp(row, 1, rows) - 1) * columns + std::clamp(column, 1, columns) - 1];
    return {static_cast<unsigned char>(word & 0xFF), static_cast<unsigned char>(word >> 8 & 15),
            static_cast<unsigned char>(word >> 12 & 7)};
}

bool TextScreen::sameRow(int row, const TextScreen& other) const {
    const int offset = (std::clamp(row, 1, rows) - 1) * columns;
    const auto first = cells_.begin() + offset;
    return std::equal(first, first + columns, other.cells_.begin() + offset);
}

std::string TextScreen::rowText(int row) const { return textAt(row, 1, columns); }

std::string TextScreen::textAt(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length && c <= columns; ++c) {
        text.push_back(static_cast<char>(cell(row, c).glyph));
    }
    return text;
}

void TextScreen::lineEnd() {
    column_ = 1;
    if (row_ == rows) {
        scrollUp();
    } else {
        ++row_;
    }
}

void TextScreen::scrollUp() {
    ++generation_;
    std::copy(cells_.begin() + columns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - columns, cells_.end(), static_cast<Word>(' ' | colours_));
}

}  // namespace dw
