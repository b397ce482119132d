#include "session/table_ops.hpp"

#include "screen/card_painter.hpp"

namespace dw {

void recordPreviousHand(Game& game) { game.table.previousHand = game.table.hand; }

void putHandAside(Game& game) {
    game.table.putAsideHand = game.table.hand;
    if (!game.table.ownCardsPending) game.table.restoreHandPending = true;
}

void restorePutAsideHand(Game& game) {
    if (!game.table.restoreHandPending) return;
    game.table.hand = game.table.putAsideHand;
    game.table.restoreHandPending = false;
}

void recallPreviousHand(Game& game) { game.table.hand = game.table.previousHand; }

void setFace(Game& game, Card card) {
    const DecodedCard decoded = decodeCard(card);
    game.table.faceGlyph = decoded.glyph;
    game.table.faceLabel = decoded.label;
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
