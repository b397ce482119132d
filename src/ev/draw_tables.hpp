#pragma once
// For every set of up to four cards, how many five-card hands of the machine's deck contain
// it, pay line by pay line. A dealt hand's 32 holds then follow from the 32 subsets of the hand
// by inclusion-exclusion over the discarded cards, without enumerating a single draw.
//
// Those counts depend on the set's wild cards only by how many there are, on its natural
// cards by their values, and on one fact about their suits: whether the natural cards have
// one suit or more. A wild card has no value or suit of its own, so which wild card it is
// changes nothing; natural cards of two suits never end in a flush, and a set whose natural
// cards have one suit has as many flushes as the values it leaves in that suit allow,
// whichever suit it is. So the tables hold, for each count of wild cards, one entry per
// multiset of natural values (several suits) and one per set of them (one suit): 3,473
// entries without wild cards, where one per set of cards would take 294,204; 4,638 for the
// four deuces, 4,411 with the joker.
#include <array>
#include <cstdint>
#include <vector>

#include "cards/machine.hpp"
#include "cards/named_machines.hpp"
#include "ev/card_sets.hpp"
#include "ev/pay_schedule.hpp"

namespace dw {

// Indexed by the machine's line; lines past its last stay 0. A whole number of lines, 64
// bytes, so the sums over them are done in vector registers.
using LineCounts = std::array<std::int32_t, maxPayLines>;

// Where the entries of each size of natural cards start, among those of one count of wild
// cards: several suits first, then one suit.
constexpr int severalSuitsEntryBase(int size) {
    int base = 0;
    for (int k = 0; k < size; ++k) base += static_cast<int>(choose(12 + k, k) + choose(13, k));
    return base;
}
constexpr int oneSuitEntryBase(int size) {
    return severalSuitsEntryBase(size) + static_cast<int>(choose(12 + size, size));
}

// Where the entries of sets with this many wild cards start: after those with fewer, each
// count of wild cards leaving room for four natural cards fewer.
constexpr int wildEntryBase(int wilds) {
    int base = 0;
    for (int w = 0; w < wilds; ++w) base += severalSuitsEntryBase(5 - w);
    return base;
}

// The tables' entry of a set of cards, built up one card at a time from the empty set: the
// natural cards each of a value at least as high as every natural card before it, the wild
// cards in any order. A multiset of values ascending, v1 <= v2 <= ..., is numbered as the
// combination v1 < v2 + 1 < v3 + 2 ... (the way card_sets.hpp numbers sets), and values that
// all differ also as the set of values itself. Both numbers, each with the first entry of its
// size and its count of wild cards added, grow side by side in one word: one addition per card.
class SetKey {
public:
    static constexpr int entryCount(int mostWilds) { return wildEntryBase(mostWilds + 1); }

    // The empty set, whose only entry is the one-suit one, as for every set without two suits.
    static constexpr std::uint32_t emptyWord = static_cast<std::uint32_t>(oneSuitEntryBase(0)) << 16;

    // What a natural card of value 0 (ace) .. 12 (king) adds to the word when it becomes the
    // size-th natural card.
    static constexpr std::uint32_t growth(int value, int size);
    // What a wild card adds when it becomes the wilds-th.
    static constexpr std::uint32_t wildGrowth(int wilds);

    // The entry of a word; oneSuit when the set's natural cards have at most one suit.
    static constexpr int entryOf(std::uint32_t word, bool oneSuit) {
        return static_cast<int>(oneSuit ? word >> 16 : word & 0xFFFF);
    }

    SetKey() = default;  // the empty set

    // value: 0 (ace) .. 12 (king); suit: 0 .. 3.
    constexpr SetKey grownBy(int value, int suit) const {
        return SetKey(word_ + growth(value, size_ + 1), suits_ | 1 << suit, size_ + 1, wilds_);
    }
    constexpr SetKey grownByWild() const { return SetKey(word_ + wildGrowth(wilds_ + 1), suits_, size_, wilds_ + 1); }

    constexpr bool oneSuit() const { return (suits_ & (suits_ - 1)) == 0; }
    constexpr int entry() const { return entryOf(word_, oneSuit()); }  // for sets of up to four cards

private:
    constexpr SetKey(std::uint32_t word, int suits, int size, int wilds)
        : word_(word), suits_(suits), size_(size), wilds_(wilds) {}

    std::uint32_t word_ = emptyWord;
    int suits_ = 0;  // a bit per suit of the natural cards
    int size_ = 0;   // natural cards
    int wilds_ = 0;
};

namespace detail {
struct SetGrowths {
    std::uint32_t at[13][6] = {};
    std::uint32_t wild[6] = {};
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
    for (int wilds = 1; wilds <= 5; ++wilds) {
        const std::uint32_t step = static_cast<std::uint32_t>(wildEntryBase(wilds) - wildEntryBase(wilds - 1));
        table.wild[wilds] = step | step << 16;
    }
    return table;
}
inline constexpr SetGrowths setGrowths = makeSetGrowths();
}  // namespace detail

constexpr std::uint32_t SetKey::growth(int value, int size) { return detail::setGrowths.at[value][size]; }
constexpr std::uint32_t SetKey::wildGrowth(int wilds) { return detail::setGrowths.wild[wilds]; }

static_assert(SetKey::entryCount(0) == 3473 && SetKey::entryCount(1) == 4411 && SetKey::entryCount(4) == 4638);

// Which 0-based card indexes (Card - 1; the joker is 52) are wild on a machine.
struct WildIndexes {
    WildCards wild = WildCards::None;
    constexpr bool operator()(int index) const {
        return wild == WildCards::Joker ? index == maxDeckSize - 1
                                        : wild == WildCards::Deuces && index < deckSize && index % 13 == 1;
    }
    constexpr int most() const { return wild == WildCards::Deuces ? 4 : wild == WildCards::Joker ? 1 : 0; }
};

// The entry of up to four different 0-based card indexes in any order.
SetKey setKeyOfCards(WildIndexes isWild, const int* cards, int size);

class DrawTables {
public:
    // The tables take a millisecond or two on one thread.
    static DrawTables build(const Machine& machine = jacksOrBetter96());

    const Machine& machine() const { return machine_; }
    WildIndexes wildIndexes() const { return {machine_.wild}; }
    int entryCount() const { return static_cast<int>(counts_.size()); }

    // The hands containing the set at this entry (see SetKey).
    const LineCounts& counts(int entry) const { return counts_[static_cast<std::size_t>(entry)]; }

    // The hands containing these cards: up to four different 0-based card indexes, in any order.
    const LineCounts& countsOfCards(const int* cards, int size) const;

    std::size_t bytes() const { return counts_.size() * sizeof(LineCounts); }

private:
    Machine machine_;
    std::vector<LineCounts> counts_;
};

// What the hands containing each set pay per coin in all, under one schedule: the whole-game
// analysis finds each deal's best hold from one number per set instead of one per line.
class SetPays {
public:
    SetPays(const DrawTables& tables, const PaySchedule& schedule);
    std::int64_t operator[](int entry) const { return paid_[static_cast<std::size_t>(entry)]; }

private:
    std::vector<std::int64_t> paid_;
};

}  // namespace dw
