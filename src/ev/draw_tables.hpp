#pragma once
// For every set of up to four cards, how many five-card hands of the full deck contain it,
// pay line by pay line. A dealt hand's 32 holds then follow from the 32 subsets of the hand
// by inclusion-exclusion over the discarded cards, without enumerating a single draw.
//
// Those counts depend on the set's values and on one fact about its suits: whether it has
// one suit or more. Cards of two suits never end in a flush, and a set of one suit has as
// many flushes as the values it leaves in that suit allow, whichever suit it is. So the
// tables hold one entry per multiset of values (sets of several suits) and one per set of
// values (sets of one suit): 3,473 entries, where one per set of cards would take 294,204.
#include <array>
#include <cstdint>
#include <vector>

#include "ev/card_sets.hpp"
#include "ev/pay_schedule.hpp"

namespace dw {

using LineCounts = std::array<std::int32_t, payLineCount>;  // indexed by PayLine

// Where the entries of each size start: several suits first, then one suit.
constexpr int severalSuitsEntryBase(int size) {
    int base = 0;
    for (int k = 0; k < size; ++k) base += static_cast<int>(choose(12 + k, k) + choose(13, k));
    return base;
}
constexpr int oneSuitEntryBase(int size) {
    return severalSuitsEntryBase(size) + static_cast<int>(choose(12 + size, size));
}

// The tables' entry of a set of cards, built up one card at a time from the empty set, each
// card of a value at least as high as every card before it. A set of values ascending,
// v1 <= v2 <= ..., is numbered as the combination v1 < v2 + 1 < v3 + 2 ... (the way
// card_sets.hpp numbers sets), and values that all differ also as the set of values itself.
// Both numbers, each with the first entry of its size added, grow side by side in one word:
// one addition per card.
class SetKey {
public:
    static constexpr int entryCount = severalSuitsEntryBase(5);

    // The empty set, whose only entry is the one-suit one, as for every set without two suits.
    static constexpr std::uint32_t emptyWord = static_cast<std::uint32_t>(oneSuitEntryBase(0)) << 16;

    // What a card of value 0 (ace) .. 12 (king) adds to the word when it becomes the size-th.
    static constexpr std::uint32_t growth(int value, int size);

    // The entry of a word; oneSuit when the set has at most one suit.
    static constexpr int entryOf(std::uint32_t word, bool oneSuit) {
        return static_cast<int>(oneSuit ? word >> 16 : word & 0xFFFF);
    }

    SetKey() = default;  // the empty set

    // value: 0 (ace) .. 12 (king); suit: 0 .. 3.
    constexpr SetKey grownBy(int value, int suit) const {
        return SetKey(word_ + growth(value, size_ + 1), suits_ | 1 << suit, size_ + 1);
    }

    constexpr bool oneSuit() const { return (suits_ & (suits_ - 1)) == 0; }
    constexpr int entry() const { return entryOf(word_, oneSuit()); }  // for sets of up to four cards

private:
    constexpr SetKey(std::uint32_t word, int suits, int size) : word_(word), suits_(suits), size_(size) {}

    std::uint32_t word_ = emptyWord;
    int suits_ = 0;  // a bit per suit present
    int size_ = 0;
};

namespace detail {
struct SetGrowths {
    std::uint32_t at[13][6] = {};
};
constexpr SetGrowths makeSetGrowths() {
    SetGrowths table;
    for (int value = 0; value < 13; ++value) {
        for (int size = 1; size <= 5; ++size) {
            const std::uint32_t several =
                choose(value + size - 1, size) + severalSuitsEntryBase(size) - severalSuitsEntryBase(size - 1);
            const std::uint32_t one = choose(value, size) + oneSuitEntryBase(size) - oneSuitEntryBase(size - 1);
            table.at[value][size] = several | one << 16;
        }
    }
    return table;
}
inline constexpr SetGrowths setGrowths = makeSetGrowths();
}  // namespace detail

constexpr std::uint32_t SetKey::growth(int value, int size) { return detail::setGrowths.at[value][size]; }

static_assert(SetKey::entryCount == 3473);

class DrawTables {
public:
    // The tables take about a millisecond on one thread.
    static DrawTables build();

    // The hands containing the set at this entry (see SetKey).
    const LineCounts& counts(int entry) const { return counts_[static_cast<std::size_t>(entry)]; }

    // The hands containing these cards: up to four different 0-based card indexes (Card - 1),
    // in any order.
    const LineCounts& countsOfCards(const int* cards, int size) const;

    std::size_t bytes() const { return counts_.size() * sizeof(LineCounts); }

private:
    std::vector<LineCounts> counts_;
};

// The entry of up to four different 0-based card indexes in any order.
SetKey setKeyOfCards(const int* cards, int size);

// What the hands containing each set pay per coin in all, under one schedule: the whole-game
// analysis finds each deal's best hold from one number per set instead of ten.
class SetPays {
public:
    SetPays(const DrawTables& tables, const PaySchedule& schedule);
    std::int64_t operator[](int entry) const { return paid_[static_cast<std::size_t>(entry)]; }

private:
    std::vector<std::int64_t> paid_;
};

}  // namespace dw
