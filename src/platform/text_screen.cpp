#include "platform/text_screen.hpp"

#include <algorithm>
#include <cstring>

namespace dw {

namespace {
int clampTo(int value, int low, int high) { return std::clamp(value, low, high); }
}  // namespace

void TextScreen::setColor(int foreground, int background) {
    foreground_ = static_cast<unsigned char>(foreground & 15);
    background_ = static_cast<unsigned char>(background & 7);
    colours_ = wordOf(0, foreground_, background_);
}

void TextScreen::restorePen(const Pen& pen) {
    setColor(pen.foreground, pen.background);
    row_ = clampTo(pen.row, 1, rows);
    column_ = clampTo(pen.column, 1, columns + 1);
}

void TextScreen::print(std::string_view text) {
    const auto* glyphs = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t left = text.size();
    const Word colours = colours_;
    // Whether any cell written was not already so: one change for the whole print.
    Word differs = 0;
    while (left > 0) {
        if (column_ > columns) {
            // The previous character filled the row: wrap before writing this one.
            lineEnd();
        }
        const int count =
            static_cast<int>(std::min<std::size_t>(left, static_cast<std::size_t>(columns + 1 - column_)));
        Word* target = cells_.data() + (row_ - 1) * columns + column_ - 1;
        int i = 0;
        // Eight cells at a time from a copy of their glyphs of the function's own, so that
        // the compiler knows the writes change nothing it reads and does the eight in vector
        // registers; then the last few one by one.
        constexpr int block = 8;
        for (; i + block <= count; i += block) {
            unsigned char own[block];
            std::memcpy(own, glyphs + i, block);
            Word blockDiffers = 0;
            for (int k = 0; k < block; ++k) {
                const Word written = static_cast<Word>(own[k] | colours);
                blockDiffers |= static_cast<Word>(target[i + k] ^ written);
                target[i + k] = written;
            }
            differs |= blockDiffers;
        }
        for (; i < count; ++i) {
            const Word written = static_cast<Word>(glyphs[i] | colours);
            differs |= static_cast<Word>(target[i] ^ written);
            target[i] = written;
        }
        column_ += count;
        glyphs += count;
        left -= static_cast<std::size_t>(count);
    }
    if (differs != 0) ++generation_;
}

void TextScreen::printLine(std::string_view text) {
    print(text);
    lineEnd();
}

void TextScreen::clear() {
    const Word blank = static_cast<Word>(' ' | colours_);
    // Whether any cell changes, over the whole screen without stopping early: a loop the
    // compiler does in vector registers.
    Word differs = 0;
    for (const Word cell : cells_) differs |= static_cast<Word>(cell ^ blank);
    if (differs != 0) ++generation_;
    cells_.fill(blank);
    row_ = 1;
    column_ = 1;
}

bool TextScreen::sameContent(const TextScreen& other) const {
    return cells_ == other.cells_ && row_ == other.row_ && column_ == other.column_ &&
           foreground_ == other.foreground_ && background_ == other.background_;
}

Cell TextScreen::cell(int row, int column) const {
    const Word word = cells_[(clampTo(row, 1, rows) - 1) * columns + clampTo(column, 1, columns) - 1];
    return {static_cast<unsigned char>(word & 0xFF), static_cast<unsigned char>(word >> 8 & 15),
            static_cast<unsigned char>(word >> 12 & 7)};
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
