#include "platform/text_screen.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dw {

namespace {
int clampTo(int value, int low, int high) { return std::clamp(value, low, high); }
}  // namespace

void TextScreen::restorePen(const Pen& pen) {
    setColor(pen.foreground, pen.background);
    row_ = clampTo(pen.row, 1, rows);
    column_ = clampTo(pen.column, 1, columns + 1);
}

namespace {

using detail::CellWord;

// A row's cells are written in groups of eight (a 128-bit vector), four, two or one
// (64-, 32- and 16-bit words), each compared with what it replaces. A count that is not a
// multiple of its group ends with a last group overlapping the one before; what that last
// group replaces is read before anything is written: a load that overlaps only part of a
// store still on its way to the cache waits for it, and the blanking of the card areas took
// a fifth of the simulation's time when each group was read just after the one before it
// was written.
using EightCells = CellWord __attribute__((vector_size(16)));

template <typename Group>
Group readGroup(const CellWord* cells) {
    Group group;
    std::memcpy(&group, cells, sizeof group);
    return group;
}

template <typename Group>
void writeGroup(CellWord* cells, Group group) {
    std::memcpy(cells, &group, sizeof group);
}

bool anyBitSet(EightCells cells) {
    std::uint64_t halves[2];
    std::memcpy(halves, &cells, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}
bool anyBitSet(std::uint64_t bits) { return bits != 0; }
bool anyBitSet(std::uint32_t bits) { return bits != 0; }

constexpr std::uint64_t inFourCells(CellWord cell) { return cell * 0x0001000100010001ULL; }
constexpr std::uint32_t inTwoCells(CellWord cell) { return cell * 0x00010001U; }

// Glyph bytes spread into the low bytes of 16-bit cells: one unpack with zeros where there
// are vector registers (the compiler's own widening took six instructions for eight bytes).
#if defined(__SSE2__)
EightCells eightGlyphs(const unsigned char* glyphs) {
    const __m128i spread =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(glyphs)), _mm_setzero_si128());
    EightCells cells;
    std::memcpy(&cells, &spread, sizeof cells);
    return cells;
}
std::uint64_t fourGlyphs(const unsigned char* glyphs) {
    std::int32_t packed = 0;
    std::memcpy(&packed, glyphs, sizeof packed);
    return static_cast<std::uint64_t>(
        _mm_cvtsi128_si64(_mm_unpacklo_epi8(_mm_cvtsi32_si128(packed), _mm_setzero_si128())));
}
#else
EightCells eightGlyphs(const unsigned char* glyphs) {
    EightCells cells;
    for (int k = 0; k < 8; ++k) cells[k] = glyphs[k];
    return cells;
}
std::uint64_t fourGlyphs(const unsigned char* glyphs) {
    std::uint32_t packed = 0;
    std::memcpy(&packed, glyphs, sizeof packed);
    std::uint64_t spread = packed;
    spread = (spread | spread << 16) & 0x0000FFFF0000FFFFULL;
    return (spread | spread << 8) & 0x00FF00FF00FF00FFULL;
}
#endif

// The cells of a text: its glyphs in one colour.
struct TextCells {
    const unsigned char* glyphs;
    CellWord colours;

    EightCells eight(std::size_t at) const { return eightGlyphs(glyphs + at) | colours; }
    std::uint64_t four(std::size_t at) const { return fourGlyphs(glyphs + at) | inFourCells(colours); }
    std::uint32_t two(std::size_t at) const {
        return (glyphs[at] | static_cast<std::uint32_t>(glyphs[at + 1]) << 16) | inTwoCells(colours);
    }
    CellWord one(std::size_t at) const { return static_cast<CellWord>(glyphs[at] | colours); }
    TextCells after(std::size_t count) const { return {glyphs + count, colours}; }
};

// One cell over and over.
struct SameCells {
    CellWord cell;

    EightCells eight(std::size_t) const { return EightCells{} + cell; }
    std::uint64_t four(std::size_t) const { return inFourCells(cell); }
    std::uint32_t two(std::size_t) const { return inTwoCells(cell); }
    CellWord one(std::size_t) const { return cell; }
    SameCells after(std::size_t) const { return *this; }
};

// Two groups of one width from target, the second ending at count cells (over the end of
// the first when count is not twice the width): both read before either is written.
template <typename Group>
bool writeTwoGroups(CellWord* target, std::size_t count, Group first, Group last) {
    constexpr std::size_t width = sizeof(Group) / sizeof(CellWord);
    const Group firstBefore = readGroup<Group>(target);
    const Group lastBefore = readGroup<Group>(target + count - width);
    writeGroup(target, first);
    writeGroup(target + count - width, last);
    return anyBitSet((firstBefore ^ first) | (lastBefore ^ last));
}

// Writes the first `count` of the cells along one row; true when any cell changed.
template <typename Cells>
bool writeRowCells(CellWord* target, std::size_t count, Cells cells) {
    bool changed = false;
    if (count > 16) {
        // Groups of eight until at most sixteen cells are left.
        EightCells changedEights{};
        for (; count > 16; count -= 8, target += 8, cells = cells.after(8)) {
            const EightCells written = cells.eight(0);
            changedEights |= readGroup<EightCells>(target) ^ written;
            writeGroup(target, written);
        }
        changed = anyBitSet(changedEights);
    }
    if (count >= 8) return writeTwoGroups(target, count, cells.eight(0), cells.eight(count - 8)) || changed;
    if (count >= 4) return writeTwoGroups(target, count, cells.four(0), cells.four(count - 4)) || changed;
    if (count >= 2) return writeTwoGroups(target, count, cells.two(0), cells.two(count - 2)) || changed;
    if (count == 1) {
        const CellWord before = target[0];
        target[0] = cells.one(0);
        return before != target[0] || changed;
    }
    return changed;
}

}  // namespace

void TextScreen::print(std::string_view text) {
    static_assert(std::endian::native == std::endian::little, "cells in a word assume the first in the low lane");
    const auto* glyphs = reinterpret_cast<const unsigned char*>(text.data());
    // Nearly every text fits in what is left of its row: that needs nothing but the cells.
    if (text.size() > static_cast<std::size_t>(columns + 1 - column_)) {
        printWrapping(glyphs, text.size());
        return;
    }
    if (writeRowCells(cursorCell(), text.size(), TextCells{glyphs, colours_})) ++generation_;
    column_ += static_cast<int>(text.size());
}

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

void TextScreen::fill(int top, int left, int height, int width, unsigned char glyph) {
    const bool inside =
        top >= 1 && height >= 1 && top + height - 1 <= rows && left >= 1 && width >= 1 && left + width - 1 <= columns;
    if (!inside) {
        fillByPrinting(top, left, height, width, glyph);
        return;
    }
    const SameCells cells{static_cast<Word>(glyph | colours_)};
    const auto count = static_cast<std::size_t>(width);
    Word* const first = cells_.data() + (top - 1) * columns + left - 1;
    bool changed = false;
    if (count >= 8 && count <= 16) {
        // Two groups of eight for every row, decided once for the block: the card areas.
        for (int row = 0; row < height; ++row) {
            changed |= writeTwoGroups(first + row * columns, count, cells.eight(0), cells.eight(0));
        }
    } else {
        for (int row = 0; row < height; ++row) changed |= writeRowCells(first + row * columns, count, cells);
    }
    if (changed) ++generation_;
    row_ = top + height - 1;
    column_ = left + width;
}

void TextScreen::fillByPrinting(int top, int left, int height, int width, unsigned char glyph) {
    // Clamped, wrapped or scrolled as the prints would be: rare enough to be done by them.
    const std::string line(static_cast<std::size_t>(std::max(width, 0)), static_cast<char>(glyph));
    for (int row = top; row < top + height; ++row) printAt(row, left, line);
}

void TextScreen::clear() {
    const Word blank = static_cast<Word>(' ' | colours_);
    // The cells before the first one that is not blank already are, so the screen changes
    // when there is one. Then the first row is filled and copied down, doubling the rows
    // filled with each copy: five copies the library makes with its widest stores, where a
    // fill of cell after cell took 250 16-byte stores.
    const bool changes =
        std::find_if(cells_.begin(), cells_.end(), [blank](Word cell) { return cell != blank; }) != cells_.end();
    if (changes) {
        std::fill_n(cells_.begin(), columns, blank);
        for (int filled = 1; filled < rows; filled *= 2) {
            const int copied = std::min(filled, rows - filled);
            std::memcpy(cells_.data() + filled * columns, cells_.data(),
                        sizeof(Word) * static_cast<std::size_t>(copied * columns));
        }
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
