#include "ev/draw_tables.hpp"

#include <algorithm>

#include "ev/fast_line.hpp"
#include "ev/parallel_for.hpp"

namespace dw {

namespace {

using namespace fastline;

// Every hand whose highest card is e, classified into its slot.
void classifyHandsUpTo(int e, std::vector<std::uint8_t>& lines) {
    const std::uint64_t countE = countUnit(valueOfIndex(e));
    const std::uint32_t valueE = valueBit(valueOfIndex(e));
    const int suitE = suitOfIndex(e);
    std::uint32_t slot = choose(e, 5);
    for (int d = 3; d < e; ++d) {
        const std::uint64_t countD = countE + countUnit(valueOfIndex(d));
        const std::uint32_t valueD = valueE | valueBit(valueOfIndex(d));
        for (int c = 2; c < d; ++c) {
            const std::uint64_t countC = countD + countUnit(valueOfIndex(c));
            const std::uint32_t valueC = valueD | valueBit(valueOfIndex(c));
            for (int b = 1; b < c; ++b) {
                const std::uint64_t countB = countC + countUnit(valueOfIndex(b));
                const std::uint32_t valueB = valueC | valueBit(valueOfIndex(b));
                // Card indexes are suit-major: when the lowest and highest cards share a suit,
                // all five do.
                for (int a = 0; a < b; ++a) {
                    lines[slot++] = static_cast<std::uint8_t>(fastPayLine(
                        countB + countUnit(valueOfIndex(a)), valueB | valueBit(valueOfIndex(a)), suitOfIndex(a) == suitE));
                }
            }
        }
    }
}

constexpr std::array<std::uint64_t, payLineCount> lineUnit{
    std::uint64_t{1} << 0,  std::uint64_t{1} << 6,  std::uint64_t{1} << 12, std::uint64_t{1} << 18,
    std::uint64_t{1} << 24, std::uint64_t{1} << 30, std::uint64_t{1} << 36, std::uint64_t{1} << 42,
    std::uint64_t{1} << 48, std::uint64_t{1} << 54,
};

// Every four-card set whose highest card is d, completed by each of the other 48 cards. The
// slot of the completed hand is the set's slot with the terms from the new card upwards
// shifted one place.
void countFoursUpTo(int d, const std::vector<std::uint8_t>& lines,
                    std::vector<std::array<std::uint8_t, payLineCount>>& fours) {
    for (int c = 2; c < d; ++c) {
        for (int b = 1; b < c; ++b) {
            for (int a = 0; a < b; ++a) {
                const std::uint32_t own = choose(a, 1) + choose(b, 2) + choose(c, 3) + choose(d, 4);
                const std::uint32_t above[4] = {
                    choose(a, 2) + choose(b, 3) + choose(c, 4) + choose(d, 5),
                    choose(b, 3) + choose(c, 4) + choose(d, 5),
                    choose(c, 4) + choose(d, 5),
                    choose(d, 5),
                };
                const std::uint32_t below[4] = {
                    0,
                    choose(a, 1),
                    choose(a, 1) + choose(b, 2),
                    choose(a, 1) + choose(b, 2) + choose(c, 3),
                };
                const int members[4] = {a, b, c, d};
                // At most 48 completions per line fit in 6 bits: ten lines in one word, so the
                // loop adds in a register instead of read-modify-writing memory.
                std::uint64_t packed = 0;
                int x = 0;
                for (int place = 0; place < 4; ++place) {
                    for (; x < members[place]; ++x) {
                        packed += lineUnit[lines[below[place] + choose(x, place + 1) + above[place]]];
                    }
                    ++x;
                }
                for (; x < deckSize; ++x) packed += lineUnit[lines[own + choose(x, 5)]];
                auto& counts = fours[own];
                for (int line = 0; line < payLineCount; ++line) counts[line] = (packed >> (6 * line)) & 63;
            }
        }
    }
}

// The set of `size` cards at a slot, ascending: the largest card c with C(c, size) not above
// the slot comes last, and so on down.
void setAtSlot(std::uint32_t slot, int size, int* members) {
    for (int i = size - 1; i >= 0; --i) {
        int c = i;
        while (c + 1 < deckSize && choose(c + 1, i + 1) <= slot) ++c;
        members[i] = c;
        slot -= choose(c, i + 1);
    }
}

// Each hand containing a set of k cards contains 5 - k of its sets of k + 1 cards, so the
// smaller table is the sum over one added card, divided by 5 - k. Slots first..last-1.
template <typename Larger>
void deriveSmaller(int size, const Larger& larger, std::uint32_t first, std::uint32_t last,
                   std::vector<LineCounts>& smaller) {
    int members[5] = {};
    setAtSlot(first, size, members);
    for (std::uint32_t own = first; own < last; ++own) {
        LineCounts sum{};
        int grown[5] = {};
        int below = 0;  // how many of the set's cards lie below x
        for (int x = 0; x < deckSize; ++x) {
            if (below < size && members[below] == x) {
                ++below;
                continue;
            }
            for (int i = 0; i < below; ++i) grown[i] = members[i];
            grown[below] = x;
            for (int i = below; i < size; ++i) grown[i + 1] = members[i];
            const auto& counts = larger[setIndex(grown, size + 1)];
            for (int line = 0; line < payLineCount; ++line) sum[line] += counts[line];
        }
        for (int line = 0; line < payLineCount; ++line) smaller[own][line] = sum[line] / (5 - size);
        // Next set in colex order: raise the lowest card that can rise, reset those below it.
        for (int i = 0; i < size; ++i) {
            const int limit = i + 1 < size ? members[i + 1] : deckSize;
            if (members[i] + 1 < limit) {
                ++members[i];
                for (int j = 0; j < i; ++j) members[j] = j;
                break;
            }
        }
    }
}

template <typename Larger>
void deriveSmaller(int threads, int size, const Larger& larger, std::vector<LineCounts>& smaller) {
    smaller.assign(setCount(size), LineCounts{});
    constexpr std::uint32_t slotsPerTask = 1024;
    const int tasks = static_cast<int>((setCount(size) + slotsPerTask - 1) / slotsPerTask);
    parallelFor(threads, tasks, [&](int task) {
        const std::uint32_t first = static_cast<std::uint32_t>(task) * slotsPerTask;
        deriveSmaller(size, larger, first, std::min(setCount(size), first + slotsPerTask), smaller);
    });
}

}  // namespace

DrawTables DrawTables::build(int threads) {
    DrawTables tables;
    tables.fiveLines_.assign(setCount(5), 0);
    tables.fours_.assign(setCount(4), {});
    // The largest highest cards carry most of the work: hand them out first.
    parallelFor(threads, deckSize - 4, [&](int task) { classifyHandsUpTo(deckSize - 1 - task, tables.fiveLines_); });
    parallelFor(threads, deckSize - 3, [&](int task) { countFoursUpTo(deckSize - 1 - task, tables.fiveLines_, tables.fours_); });
    deriveSmaller(threads, 3, tables.fours_, tables.threes_);
    deriveSmaller(threads, 2, tables.threes_, tables.twos_);
    deriveSmaller(threads, 1, tables.twos_, tables.ones_);
    std::vector<LineCounts> none;
    deriveSmaller(threads, 0, tables.ones_, none);
    tables.none_ = none[0];
    return tables;
}

void DrawTables::loadCounts(int size, std::uint32_t index, LineCounts& into) const {
    switch (size) {
        case 0:
            into = none_;
            return;
        case 1:
            into = ones_[index];
            return;
        case 2:
            into = twos_[index];
            return;
        case 3:
            into = threes_[index];
            return;
        case 4:
            for (int line = 0; line < payLineCount; ++line) into.data()[line] = fours_[index].data()[line];
            return;
        default:
            into = LineCounts{};
            into[fiveLines_[index]] = 1;
            return;
    }
}

std::size_t DrawTables::bytes() const {
    return fiveLines_.size() * sizeof(fiveLines_[0]) + fours_.size() * sizeof(fours_[0]) +
           (threes_.size() + twos_.size() + ones_.size() + 1) * sizeof(LineCounts);
}

}  // namespace dw
