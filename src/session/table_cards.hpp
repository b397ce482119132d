#pragma once
// Putting cards on the table: dealing them from the deck and painting them face up.
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// Puts the card at a position (1-5) of the table: its shownValues/shownSuits entry, then its face.
void showCard(Game& game, Platform& pc, int position, Card card);
// Shows hand slots 1-5 at their positions, left to right.
void showHandCards(Game& game, Platform& pc);
// A deal of slots firstSlot..10 from the game's deck through the platform's random source;
// clears ownCardsPending.
void dealFromDeck(Game& game, Platform& pc, int firstSlot);

}  // namespace dw
