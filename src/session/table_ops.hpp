#pragma once
// What the hand cycle does with the saved copies of a hand.
#include "platform/platform.hpp"
#include "session/game.hpp"

namespace dw {

void recordPreviousHand(Game& game);
// Saves the hand in progress; it comes back at the next deal, unless the player is about
// to choose his own cards (then the pending flag is left as it was).
void putHandAside(Game& game);
void restorePutAsideHand(Game& game);
void recallPreviousHand(Game& game);

// Sets faceGlyph and faceLabel for a card about to be painted.
void setFace(Game& game, Card card);
// Puts the card at a position (1-5) of the table: its shownValues/shownSuits entry, then its face.
void showCard(Game& game, Platform& pc, int position, Card card);
// Shows hand slots 1-5 at their positions, left to right.
void showHandCards(Game& game, Platform& pc);
// A deal of slots firstSlot..10 from the game's deck through the platform's random source;
// clears ownCardsPending.
void dealFromDeck(Game& game, Platform& pc, int firstSlot);

}  // namespace dw
