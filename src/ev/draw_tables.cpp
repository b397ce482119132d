#include "ev/draw_tables.hpp"

#include <utility>

#include "ev/fast_line.hpp"

namespace dw {

namespace {

constexpr int valueCount = 13;

// The 0-based card index of a value (0..12) in a suit (0..3): suit-major like Card itself.
constexpr int cardIndex(int value, int suit) { return suit * valueCount + value; }

// One set of cards of the given size for every entry of that size: for each multiset of
// values a set of several suits (sets of fewer than two cards have none), for each set of
// values a set of one suit. visit(cards) gets the set's 0-based card indexes.
template <typename Visit>
void forEachRepresentative(int size, const Visit& visit) {
    int values[4] = {};  // ascending, equal ones allowed
    for (;;) {
        int cards[4] = {};
        bool distinct = true;
        for (int i = 0; i < size; ++i) {
            // The n-th card of a value takes the n-th suit, so a repeated value brings a second suit.
            int repeats = 0;
            while (repeats < i && values[i - 1 - repeats] == values[i]) ++repeats;
            distinct = distinct && repeats == 0;
            cards[i] = cardIndex(values[i], repeats);
        }
        visit(static_cast<const int*>(cards));
        if (distinct && size >= 2) {
            cards[size - 1] = cardIndex(values[size - 1], 1);
            visit(static_cast<const int*>(cards));
        }
        // The next multiset in order: raise the last value that can rise, the rest follow it.
        int i = size - 1;
        while (i >= 0 && values[i] == valueCount - 1) --i;
        if (i < 0) return;
        ++values[i];
        for (int j = i + 1; j < size; ++j) values[j] = values[i];
    }
}

}  // namespace

SetKey setKeyOfCards(const int* cards, int size) {
    std::pair<int, int> sorted[4];  // value, suit
    for (int i = 0; i < size; ++i) {
        std::pair<int, int> card{cards[i] % valueCount, cards[i] / valueCount};
        int j = i;
        for (; j > 0 && sorted[j - 1].first > card.first; --j) sorted[j] = sorted[j - 1];
        sorted[j] = card;
    }
    SetKey key;
    for (int i = 0; i < size; ++i) key = key.grownBy(sorted[i].first, sorted[i].second);
    return key;
}

const LineCounts& DrawTables::countsOfCards(const int* cards, int size) const {
    return counts(setKeyOfCards(cards, size).entry());
}

DrawTables DrawTables::build() {
    DrawTables tables;
    tables.counts_.assign(SetKey::entryCount, LineCounts{});

    // Four cards: each of the other 48 completes one hand.
    forEachRepresentative(4, [&](const int* cards) {
        using namespace fastline;
        LineCounts& counts = tables.counts_[static_cast<std::size_t>(setKeyOfCards(cards, 4).entry())];
        std::uint64_t valueCounts = 0;
        std::uint32_t values = 0;
        for (int i = 0; i < 4; ++i) {
            valueCounts += countUnit(valueOfIndex(cards[i]));
            values |= valueBit(valueOfIndex(cards[i]));
        }
        const int suit = suitOfIndex(cards[0]);
        const bool oneSuit =
            suitOfIndex(cards[1]) == suit && suitOfIndex(cards[2]) == suit && suitOfIndex(cards[3]) == suit;
        for (int x = 0; x < deckSize; ++x) {
            if (x == cards[0] || x == cards[1] || x == cards[2] || x == cards[3]) continue;
            const int value = valueOfIndex(x);
            ++counts[static_cast<int>(fastPayLine(valueCounts + countUnit(value), values | valueBit(value),
                                                  oneSuit && suitOfIndex(x) == suit))];
        }
    });

    // Each hand containing a set of k cards contains 5 - k of its sets of k + 1 cards, so a
    // smaller set's counts are the sum over one added card, divided by 5 - k.
    for (int size = 3; size >= 0; --size) {
        forEachRepresentative(size, [&](const int* cards) {
            LineCounts sum{};
            int grown[4] = {};
            for (int i = 0; i < size; ++i) grown[i] = cards[i];
            for (int x = 0; x < deckSize; ++x) {
                bool inSet = false;
                for (int i = 0; i < size; ++i) inSet = inSet || cards[i] == x;
                if (inSet) continue;
                grown[size] = x;
                const LineCounts& larger = tables.countsOfCards(grown, size + 1);
                for (int line = 0; line < payLineCount; ++line) sum[line] += larger[line];
            }
            LineCounts& counts = tables.counts_[static_cast<std::size_t>(setKeyOfCards(cards, size).entry())];
            for (int line = 0; line < payLineCount; ++line) counts[line] = sum[line] / (5 - size);
        });
    }
    return tables;
}

SetPays::SetPays(const DrawTables& tables, const PaySchedule& schedule) : paid_(SetKey::entryCount) {
    for (int entry = 0; entry < SetKey::entryCount; ++entry) {
        const LineCounts& counts = tables.counts(entry);
        std::int64_t paid = 0;
        for (int line = 0; line < payingLineCount; ++line) {
            paid += static_cast<std::int64_t>(schedule.perCoin[static_cast<std::size_t>(line)]) * counts[line];
        }
        paid_[static_cast<std::size_t>(entry)] = paid;
    }
}

}  // namespace dw
