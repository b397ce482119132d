#include "cards/deck.hpp"

namespace dw {

int Deck::availableCount() const {
    // A sum over the whole table rather than a count with a branch per card: a loop the
    // compiler does in vector registers, and every deal asks.
    int available = 0;
    for (int slot : slots) available += slot != 0;
    return available;
}

void rebuildDeck(Deck& deck, int size) {
    deck.size = size;
    deck.slots = {};
    for (int c = 1; c <= size; ++c) deck.slots[c - 1] = c;
}

void detail::prepareDeckForDeal(Deck& deck, const Hand& hand, int firstSlot) {
    // The cards already on the table are out of the deck whatever the caller did with it:
    // a replacement card must never repeat one of them.
    for (int i = 1; i < firstSlot; ++i) {
        if (deck.holds(hand.slot(i))) deck.markDealt(hand.slot(i));
    }
    const int needed = 11 - firstSlot;
    if (deck.availableCount() < needed) {
        // Own-card deals in a row run the deck down by five each time; the sampling would
        // wait forever for a card that cannot come.
        rebuildDeck(deck, deck.size);
        for (int i = 1; i < firstSlot; ++i) {
            if (deck.holds(hand.slot(i))) deck.markDealt(hand.slot(i));
        }
    }
}

}  // namespace dw
