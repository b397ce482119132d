#include "platform/text_screen.hpp"

#include <algorithm>

namespace dw {

void TextScreen::setColor(int foreground, int background) {
    foreground_ = static_cast<unsigned char>(foreground & 15);
    background_ = static_cast<unsigned char>(background & 7);
}

void TextScreen::locate(int row, int column) {
    row_ = std::clamp(row, 1, rows);
    column_ = std::clamp(column, 1, columns);
}

void TextScreen::restorePen(const Pen& pen) {
    setColor(pen.foreground, pen.background);
    row_ = std::clamp(pen.row, 1, rows);
    column_ = std::clamp(pen.column, 1, columns + 1);
}

bool TextScreen::write(int row, int column, unsigned char glyph) {
    const Cell written{glyph, foreground_, background_};
    Cell& cell = at(row, column);
    if (cell == written) return false;
    cell = written;
    return true;
}

void TextScreen::print(std::string_view text) {
    // One change for the whole print, however many cells it changed.
    bool changed = false;
    for (const char c : text) {
        // A full row wraps only when there is a character to write past it.
        if (column_ > columns) lineEnd();
        changed |= write(row_, column_, static_cast<unsigned char>(c));
        ++column_;
    }
    if (changed) ++generation_;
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
    if (write(row_, column_, glyph)) ++generation_;
    ++column_;
}

void TextScreen::fill(int top, int left, int height, int width, unsigned char glyph) {
    const std::string line(static_cast<std::size_t>(std::max(width, 0)), static_cast<char>(glyph));
    for (int row = top; row < top + height; ++row) printAt(row, left, line);
}

void TextScreen::restore(const TextScreen& saved) {
    const std::uint64_t generation = std::max(generation_, saved.generation_) + 1;
    *this = saved;
    generation_ = generation;
}

void TextScreen::clear() {
    const Cell blank{' ', foreground_, background_};
    // The screen changes when any cell was not blank already.
    if (std::any_of(cells_.begin(), cells_.end(), [&blank](const Cell& cell) { return cell != blank; })) {
        cells_.fill(blank);
        ++generation_;
    }
    row_ = 1;
    column_ = 1;
}

bool TextScreen::sameContent(const TextScreen& other) const {
    return cells_ == other.cells_ && row_ == other.row_ && column_ == other.column_ &&
           foreground_ == other.foreground_ && background_ == other.background_;
}

Cell TextScreen::cell(int row, int column) const { return at(std::clamp(row, 1, rows), std::clamp(column, 1, columns)); }

bool TextScreen::sameRow(int row, const TextScreen& other) const {
    row = std::clamp(row, 1, rows);
    for (int column = 1; column <= columns; ++column) {
        if (at(row, column) != other.at(row, column)) return false;
    }
    return true;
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
    std::fill(cells_.end() - columns, cells_.end(), Cell{' ', foreground_, background_});
}

}  // namespace dw
