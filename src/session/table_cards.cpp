#include "session/table_cards.hpp"

#include "cards/card_text.hpp"
#include "presentation/card_painter.hpp"

namespace dw {

void setFace(Game& game, Card card) {
    game.table.faceGlyph = suitGlyph(cardSuit(card));
    game.table.faceLabel = valueLabel(cardValue(card));
}

void showCard(Game& game, Platform& pc, int position, Card card) {
    game.table.shownValues[position - 1] = cardValue(card);
    game.table.shownSuits[position - 1] = cardSuit(card);
    setFace(game, card);
    paintCard(game, pc, position);
}

void showHandCards(Game& game, Platform& pc) {
    for (int position = 1; position <= 5; ++position) showCard(game, pc, position, game.table.hand.slot(position));
}

void dealFromDeck(Game& game, Platform& pc, int firstSlot) {
    dealHand(game.table.deck, game.table.hand, firstSlot, [&pc] { return pc.random(); });
    game.table.ownCardsPending = false;
}

}  // namespace dw
