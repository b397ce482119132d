#pragma once
// The deck is a presence table, the hand ten card slots: 1-5 shown, 6-10 the replacement
// cards in the order discards receive them. A deal takes all ten at once, so a hand can be
// played again with another hold and get the same cards. The deck is the machine's: 52
// cards, or 53 with joker poker's joker.
#include <array>
#include <functional>

#include "cards/card.hpp"

namespace dw {

inline constexpr int standardDeckSize = 52;
inline constexpr int jokerDeckSize = 53;

struct Deck {
    std::array<int, jokerDeckSize> slots{};  // slots[c - 1] is c while card c is available, 0 once dealt
    int size = standardDeckSize;             // the cards 1..size are the deck's
    bool holds(Card card) const { return card >= 1 && card <= size; }
    bool available(Card card) const { return slots[card - 1] != 0; }
    void markDealt(Card card) { slots[card - 1] = 0; }
    int availableCount() const;
    bool operator==(const Deck&) const = default;
};

struct Hand {
    std::array<Card, 10> slots{};  // slots[i - 1] is hand slot i
    Card& slot(int i) { return slots[i - 1]; }
    Card slot(int i) const { return slots[i - 1]; }
    bool operator==(const Hand&) const = default;
};

// A uniform value r with 0 <= r < 1.
using RandomSource = std::function<double()>;

// Every card of a deck of that many cards available again.
void rebuildDeck(Deck& deck, int size = standardDeckSize);

namespace detail {

// floor(r * cards) + 1; a source that strays outside [0, 1) must not index past the deck.
// Between 0 and cards - 1 truncation is the floor, without a library call for every card
// drawn.
inline Card cardFrom(double r, int cards = standardDeckSize) {
    const double scaled = r * cards;
    if (!(scaled >= 0.0)) return 1;  // also catches NaN
    if (scaled >= cards - 1) return cards;
    return static_cast<Card>(scaled) + 1;
}

// The cards in slots 1..firstSlot-1 out of the deck, and the deck rebuilt around them when it
// holds fewer cards than slots firstSlot..10 need.
void prepareDeckForDeal(Deck& deck, const Hand& hand, int firstSlot);

}  // namespace detail

// Fills hand slots firstSlot..10 by rejection sampling: c = floor(r * 52) + 1 (53 for the
// joker's deck), retried while
// card c is already dealt. When the deck holds fewer cards than the deal needs (own-card deals
// in a row run it down by five each time), it is first rebuilt from every card not already in
// slots 1..firstSlot-1, so a deal never waits for a card that cannot come and never repeats one.
// `random` is any callable giving r, a RandomSource among them: every card dealt draws at least
// once, and the game's deals draw straight from the platform, not through a std::function.
template <typename Random>
void dealHand(Deck& deck, Hand& hand, int firstSlot, Random&& random) {
    detail::prepareDeckForDeal(deck, hand, firstSlot);
    for (int i = firstSlot; i <= 10; ++i) {
        Card c = detail::cardFrom(random(), deck.size);
        while (!deck.available(c)) c = detail::cardFrom(random(), deck.size);
        deck.markDealt(c);
        hand.slot(i) = c;
    }
}

}  // namespace dw
