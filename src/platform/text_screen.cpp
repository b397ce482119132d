#include "platform/text_screen.hpp"

#include <algorithm>

namespace dw {

namespace {
int clampTo(int value, int low, int high) { return std::clamp(value, low, high); }
}  // namespace

void TextScreen::setColor(int foreground, int background) {
    foreground_ = static_cast<unsigned char>(foreground & 15);
    background_ = static_cast<unsigned char>(background & 7);
}

void TextScreen::locate(int row, int column) {
    row_ = clampTo(row, 1, rows);
    column_ = clampTo(column, 1, columns);
}

void TextScreen::restorePen(const Pen& pen) {
    setColor(pen.foreground, pen.background);
    row_ = clampTo(pen.row, 1, rows);
    column_ = clampTo(pen.column, 1, columns + 1);
}

void TextScreen::print(std::string_view text) {
    for (char c : text) putAtCursor(static_cast<unsigned char>(c));
}

void TextScreen::printLine(std::string_view text) {
    print(text);
    lineEnd();
}

void TextScreen::printAt(int row, int column, std::string_view text) {
    locate(row, column);
    print(text);
}

void TextScreen::putGlyph(int row, int column, unsigned char glyph) {
    locate(row, column);
    putAtCursor(glyph);
}

void TextScreen::clear() {
    const Cell blank{' ', foreground_, background_};
    for (const Cell& cell : cells_) {
        if (cell != blank) {
            ++generation_;
            break;
        }
    }
    cells_.fill(blank);
    row_ = 1;
    column_ = 1;
}

bool TextScreen::sameContent(const TextScreen& other) const {
    return cells_ == other.cells_ && row_ == other.row_ && column_ == other.column_ &&
           foreground_ == other.foreground_ && background_ == other.background_;
}

const Cell& TextScreen::cell(int row, int column) const {
    return cells_[(clampTo(row, 1, rows) - 1) * columns + clampTo(column, 1, columns) - 1];
}

std::span<const Cell, TextScreen::columns> TextScreen::rowCells(int row) const {
    const auto first = static_cast<std::size_t>((clampTo(row, 1, rows) - 1) * columns);
    return std::span<const Cell, columns>(&cells_[first], columns);
}

std::string TextScreen::rowText(int row) const { return textAt(row, 1, columns); }

std::string TextScreen::textAt(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length && c <= columns; ++c) {
        text.push_back(static_cast<char>(cell(row, c).glyph));
    }
    return text;
}

void TextScreen::putAtCursor(unsigned char glyph) {
    if (column_ > columns) {
        // The previous character filled the row: wrap before writing this one.
        lineEnd();
    }
    Cell& target = cells_[(row_ - 1) * columns + column_ - 1];
    const Cell written{glyph, foreground_, background_};
    if (target != written) {
        target = written;
        ++generation_;
    }
    ++column_;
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
    std::fill(cells_.end() - columns, cells_.end(), Cell{' ', foreground_, background_});
}

}  // namespace dw
