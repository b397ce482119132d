#include "state/hand_copies.hpp"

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

}  // namespace dw
