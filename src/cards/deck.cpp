#include "cards/deck.hpp"

namespace dw {

int Deck::availableCount() const {
    // A sum over the whole table rather than a count with a branch per card: a loop the
    // compiler does in vector registers, and every deal asks.
    int available = 0;
    for (int slot : slots) available += slot != 0;
    return available;
}

void rebuildDeck(Deck& deck) {
    for (int c = 1; c <= 52; ++c) deck.slots[c - 1] = c;
}

namespace {

bool isCard(Card card) { return card >= 1 && card <= 52; }

// floor(r * 52) + 1; a source that strays outside [0, 1) must not index past the deck.
// Between 0 and 51 truncation is the floor, without a library call for every card drawn.
Card cardFrom(double r) {
    const double scaled = r * 52.0;
    if (!(scaled >= 0.0)) return 1;  // also catches NaN
    if (scaled >= 51.0) return 52;
    return static_cast<Card>(scaled) + 1;
}

}  // namespace

void dealHand(Deck& deck, Hand& hand, int firstSlot, const RandomSource& random) {
    // The cards already on the table are out of the deck whatever the caller did with it:
    // a replacement card must never repeat one of them.
    for (int i = 1; i < firstSlot; ++i) {
        if (isCard(hand.slot(i))) deck.markDealt(hand.slot(i));
    }
    const int needed = 11 - firstSlot;
    if (deck.availableCount() < needed) {
        // Own-card deals in a row run the deck down by five each time; the sampling below
        // would wait forever for a card that cannot come.
        rebuildDeck(deck);
        for (int i = 1; i < firstSlot; ++i) {
            if (isCard(hand.slot(i))) deck.markDealt(hand.slot(i));
        }
    }
    for (int i = firstSlot; i <= 10; ++i) {
        Card c = cardFrom(random());
        while (!deck.available(c)) c = cardFrom(random());
        deck.markDealt(c);
        hand.slot(i) = c;
    }
}

}  // namespace dw
