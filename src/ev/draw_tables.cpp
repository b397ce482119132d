#include "ev/draw_tables.hpp"

#include <array>
#include <utility>

namespace dw {

namespace {

constexpr int valueCount = 13;

// The 0-based card index of a value (0..12) in a suit (0..3): suit-major like Card itself.
constexpr int cardIndex(int value, int suit) { return suit * valueCount + value; }

// The wild card indexes a representative set takes, in order: the deuces by suit, or the joker.
constexpr int wildCardIndex(WildCards wild, int n) {
    return wild == WildCards::Joker ? maxDeckSize - 1 : cardIndex(1, n);
}

// One set of cards for every entry with this many natural and wild cards: for each multiset
// of natural values a set of several suits (sets of fewer than two natural cards have none),
// for each set of them a set of one suit; the wild cards after the natural ones. The deuces
// are no natural value on a machine where they are wild. visit(cards, size) gets the set's
// 0-based card indexes.
template <typename Visit>
void forEachRepresentative(WildCards wild, int naturals, int wilds, const Visit& visit) {
    const auto allowed = [wild](int value) { return wild != WildCards::Deuces || value != 1; };
    int values[4] = {};  // ascending, equal ones allowed
    for (;;) {
        bool usable = true;
        for (int i = 0; i < naturals; ++i) usable = usable && allowed(values[i]);
        if (usable) {
            int cards[4] = {};
            bool distinct = true;
            for (int i = 0; i < naturals; ++i) {
                // The n-th card of a value takes the n-th suit, so a repeated value brings a second suit.
                int repeats = 0;
                while (repeats < i && values[i - 1 - repeats] == values[i]) ++repeats;
                distinct = distinct && repeats == 0;
                cards[i] = cardIndex(values[i], repeats);
            }
            for (int w = 0; w < wilds; ++w) cards[naturals + w] = wildCardIndex(wild, w);
            visit(static_cast<const int*>(cards), naturals + wilds);
            if (distinct && naturals >= 2) {
                cards[naturals - 1] = cardIndex(values[naturals - 1], 1);
                visit(static_cast<const int*>(cards), naturals + wilds);
            }
        }
        // The next multiset in order: raise the last value that can rise, the rest follow it.
        int i = naturals - 1;
        while (i >= 0 && values[i] == valueCount - 1) --i;
        if (i < 0) return;
        ++values[i];
        for (int j = i + 1; j < naturals; ++j) values[j] = values[i];
    }
}

// The entry of a representative set (its natural cards by ascending value, then its wild
// cards) with one more card: x goes in among the natural cards where its value belongs.
int entryGrownBy(WildIndexes isWild, const int* cards, int naturals, int wilds, int x) {
    const bool xWild = isWild(x);
    const int xValue = x % valueCount;
    bool placed = xWild;
    SetKey key;
    for (int i = 0; i < naturals; ++i) {
        const int value = cards[i] % valueCount;
        if (!placed && xValue < value) {
            key = key.grownBy(xValue, x / valueCount);
            placed = true;
        }
        key = key.grownBy(value, cards[i] / valueCount);
    }
    if (!placed) key = key.grownBy(xValue, x / valueCount);
    for (int w = 0; w < wilds + (xWild ? 1 : 0); ++w) key = key.grownByWild();
    return key.entry();
}

}  // namespace

SetKey setKeyOfCards(WildIndexes isWild, const int* cards, int size) {
    std::pair<int, int> sorted[4];  // value, suit of the natural cards
    int naturals = 0;
    int wilds = 0;
    for (int i = 0; i < size; ++i) {
        if (isWild(cards[i])) {
            ++wilds;
            continue;
        }
        std::pair<int, int> card{cards[i] % valueCount, cards[i] / valueCount};
        int j = naturals++;
        for (; j > 0 && sorted[j - 1].first > card.first; --j) sorted[j] = sorted[j - 1];
        sorted[j] = card;
    }
    SetKey key;
    for (int i = 0; i < naturals; ++i) key = key.grownBy(sorted[i].first, sorted[i].second);
    for (int w = 0; w < wilds; ++w) key = key.grownByWild();
    return key;
}

const LineCounts& DrawTables::countsOfCards(const int* cards, int size) const {
    return counts(setKeyOfCards(wildIndexes(), cards, size).entry());
}

DrawTables DrawTables::build(const Machine& named) {
    DrawTables tables;
    tables.machine_ = named;
    const Machine& machine = tables.machine_;
    const WildIndexes isWild = tables.wildIndexes();
    const int most = isWild.most();
    const int cardsInDeck = machine.deckSize();
    tables.counts_.assign(static_cast<std::size_t>(SetKey::entryCount(most)), LineCounts{});

    // What each card adds to a hand's summary, worked out once for the 49 or so completions of
    // each of the thousands of sets of four.
    struct CardFacts {
        std::uint64_t count = 0;
        std::uint32_t value = 0;
        int suit = 0;
        bool wild = false;
    };
    std::array<CardFacts, maxDeckSize> facts{};
    for (int x = 0; x < cardsInDeck; ++x) {
        facts[static_cast<std::size_t>(x)] = {handsummary::countUnit(x % valueCount + 1),
                                              handsummary::valueBit(x % valueCount + 1), x / valueCount, isWild(x)};
    }

    // Four cards: each of the other cards of the deck completes one hand.
    for (int wilds = 0; wilds <= most && wilds <= 4; ++wilds) {
        forEachRepresentative(machine.wild, 4 - wilds, wilds, [&](const int* cards, int size) {
            LineCounts& counts = tables.counts_[static_cast<std::size_t>(setKeyOfCards(isWild, cards, size).entry())];
            HandSummary four;
            int suit = -1;
            for (int i = 0; i < size; ++i) {
                const CardFacts& card = facts[static_cast<std::size_t>(cards[i])];
                if (card.wild) {
                    ++four.wilds;
                    continue;
                }
                four.counts += card.count;
                four.values |= card.value;
                if (suit < 0) suit = card.suit;
                four.oneSuit = four.oneSuit && card.suit == suit;
            }
            for (int x = 0; x < cardsInDeck; ++x) {
                if (x == cards[0] || x == cards[1] || x == cards[2] || x == cards[3]) continue;
                const CardFacts& card = facts[static_cast<std::size_t>(x)];
                HandSummary five = four;
                if (card.wild) {
                    ++five.wilds;
                } else {
                    five.counts += card.count;
                    five.values |= card.value;
                    five.oneSuit = four.oneSuit && (suit < 0 || card.suit == suit);
                }
                ++counts[static_cast<std::size_t>(machine.lineOf(five))];
            }
        });
    }

    // Each hand containing a set of k cards contains 5 - k of its sets of k + 1 cards, so a
    // smaller set's counts are the sum over one added card, divided by 5 - k.
    for (int size = 3; size >= 0; --size) {
        for (int wilds = 0; wilds <= most && wilds <= size; ++wilds) {
            forEachRepresentative(machine.wild, size - wilds, wilds, [&](const int* cards, int) {
                LineCounts sum{};
                for (int x = 0; x < cardsInDeck; ++x) {
                    bool inSet = false;
                    for (int i = 0; i < size; ++i) inSet = inSet || cards[i] == x;
                    if (inSet) continue;
                    const LineCounts& larger = tables.counts(entryGrownBy(isWild, cards, size - wilds, wilds, x));
                    for (int line = 0; line < maxPayLines; ++line) sum[line] += larger[line];
                }
                LineCounts& counts =
                    tables.counts_[static_cast<std::size_t>(setKeyOfCards(isWild, cards, size).entry())];
                for (int line = 0; line < maxPayLines; ++line) counts[line] = sum[line] / (5 - size);
            });
        }
    }
    return tables;
}

SetPays::SetPays(const DrawTables& tables, const PaySchedule& schedule)
    : paid_(static_cast<std::size_t>(tables.entryCount())) {
    for (int entry = 0; entry < tables.entryCount(); ++entry) {
        const LineCounts& counts = tables.counts(entry);
        std::int64_t paid = 0;
        for (int line = 0; line < schedule.payingLines; ++line) {
            paid += static_cast<std::int64_t>(schedule.pay(line)) * counts[static_cast<std::size_t>(line)];
        }
        paid_[static_cast<std::size_t>(entry)] = paid;
    }
}

}  // namespace dw
