#pragma once
// Writing a run of cells along one row of the text screen, in as few loads and stores as
// its length allows, and telling whether any cell changed. In a header of its own because
// the screen's print is inline: most texts the game prints are constants, and their lengths
// then choose the groups below at compile time.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dw::detail {

// A cell as one word: the glyph in the low byte, the foreground above it, the background
// above that.
using CellWord = std::uint16_t;
constexpr CellWord cellWord(unsigned char glyph, int foreground, int background) {
    return static_cast<CellWord>(glyph | foreground << 8 | background << 12);
}

static_assert(std::endian::native == std::endian::little, "cells in a word assume the first in the low lane");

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

inline bool anyBitSet(EightCells cells) {
    std::uint64_t halves[2];
    std::memcpy(halves, &cells, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}
inline bool anyBitSet(std::uint64_t bits) { return bits != 0; }
inline bool anyBitSet(std::uint32_t bits) { return bits != 0; }

constexpr std::uint64_t inFourCells(CellWord cell) { return cell * 0x0001000100010001ULL; }
constexpr std::uint32_t inTwoCells(CellWord cell) { return cell * 0x00010001U; }

// Glyph bytes spread into the low bytes of 16-bit cells: one unpack with zeros where there
// are vector registers (the compiler's own widening took six instructions for eight bytes).
#if defined(__SSE2__)
inline EightCells eightGlyphs(const unsigned char* glyphs) {
    const __m128i spread =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(glyphs)), _mm_setzero_si128());
    EightCells cells;
    std::memcpy(&cells, &spread, sizeof cells);
    return cells;
}
inline std::uint64_t fourGlyphs(const unsigned char* glyphs) {
    std::int32_t packed = 0;
    std::memcpy(&packed, glyphs, sizeof packed);
    return static_cast<std::uint64_t>(
        _mm_cvtsi128_si64(_mm_unpacklo_epi8(_mm_cvtsi32_si128(packed), _mm_setzero_si128())));
}
#else
inline EightCells eightGlyphs(const unsigned char* glyphs) {
    EightCells cells;
    for (int k = 0; k < 8; ++k) cells[k] = glyphs[k];
    return cells;
}
inline std::uint64_t fourGlyphs(const unsigned char* glyphs) {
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

// Cells that carry their own colours, as a drawing composed away from the screen has them.
struct OwnCells {
    const CellWord* cells;

    EightCells eight(std::size_t at) const { return readGroup<EightCells>(cells + at); }
    std::uint64_t four(std::size_t at) const { return readGroup<std::uint64_t>(cells + at); }
    std::uint32_t two(std::size_t at) const { return readGroup<std::uint32_t>(cells + at); }
    CellWord one(std::size_t at) const { return cells[at]; }
    OwnCells after(std::size_t count) const { return {cells + count}; }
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

// Writes the first `count` of the cells along one row; true when any cell changed. Always
// inlined into the screen's print, where most counts are constants that pick the groups
// when compiling.
template <typename Cells>
[[gnu::always_inline]] inline bool writeRowCellsInPlace(CellWord* target, std::size_t count, Cells cells) {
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

// The same, left to the compiler to call or inline: the rarer writes, whose counts are
// known only when running.
template <typename Cells>
bool writeRowCells(CellWord* target, std::size_t count, Cells cells) {
    return writeRowCellsInPlace(target, count, cells);
}

}  // namespace dw::detail
