#include "platform/text_screen.hpp"

#include <algorithm>
#include <bit>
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

namespace {

// Four cells in one 64-bit word, and the glyphs of four cells spread into the low bytes of
// its four 16-bit lanes: a print writes four cells with a dozen plain integer instructions,
// which short texts need more than vector registers do.
using FourCells = std::uint64_t;
constexpr FourCells lowBytes = 0x00FF00FF00FF00FFULL;

FourCells fourGlyphs(const unsigned char* glyphs) {
    std::uint32_t packed = 0;
    std::memcpy(&packed, glyphs, sizeof packed);
    FourCells spread = packed;
    spread = (spread | spread << 16) & 0x0000FFFF0000FFFFULL;
    return (spread | spread << 8) & lowBytes;
}

}  // namespace

void TextScreen::print(std::string_view text) {
    static_assert(std::endian::native == std::endian::little, "four cells in a word assume the first in the low lane");
    const auto* glyphs = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t left = text.size();
    const Word colours = colours_;
    const FourCells fourColours = colours * 0x0001000100010001ULL;
    // Whether any cell written was not already so: one change for the whole print.
    FourCells differs = 0;
    while (left > 0) {
        if (column_ > columns) {
            // The previous character filled the row: wrap before writing this one.
            lineEnd();
        }
        const int count =
            static_cast<int>(std::min<std::size_t>(left, static_cast<std::size_t>(columns + 1 - column_)));
        Word* const target = cells_.data() + (row_ - 1) * columns + column_ - 1;
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            const FourCells written = fourGlyphs(glyphs + i) | fourColours;
            FourCells before = 0;
            std::memcpy(&before, target + i, sizeof before);
            differs |= before ^ written;
            std::memcpy(target + i, &written, sizeof written);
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
    // Whether any cell changes, found while filling, over the whole screen without stopping
    // early: a loop of known length the compiler does in vector registers.
    Word differs = 0;
    for (Word& cell : cells_) {
        differs |= static_cast<Word>(cell ^ blank);
        cell = blank;
    }
    if (differs != 0) ++generation_;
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

bool TextScreen::sameRow(int row, const TextScreen& other) const {
    const auto first = cells_.begin() + (clampTo(row, 1, rows) - 1) * columns;
    const auto otherFirst = other.cells_.begin() + (clampTo(row, 1, rows) - 1) * columns;
    return std::equal(first, first + columns, otherFirst);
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
