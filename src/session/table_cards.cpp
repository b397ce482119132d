#include "session/table_cards.hpp"

#include "presentation/card_painter.hpp"

namespace dw {

void showCard(Game& game, Platform& pc, int position, Card card) {
    game.table.shownValues[position - 1] = cardValue(card);
    game.table.shownSuits[position - 1] = cardSuit(card);
    paintCard(game, pc, position, card);
}

void showHandCards(Game& game, Platform& pc) {
    for (int position = 1; position <= 5; ++position) showCard(game, pc, position, game.table.hand.slot(position));
}

void dealFromDeck(Game& game, Platform& pc, int firstSlot) {
    dealHand(game.table.deck, game.table.hand, firstSlot, [&pc] { return pc.random(); });
    game.table.ownCardsPending = false;
}

}  // namespace dw
