// The replay entry: the hand before this one comes back to the table. Whoever sends the game
// here has put the hand in progress aside and set previousHandMode.
#include "session/entry_points.hpp"
#include "state/hand_copies.hpp"

namespace dw {

Entry replayPreviousHand(Game& game, Platform& pc) {
    recallPreviousHand(game);
    game.table.ownCardsOnTable = false;
    pc.screen().clear();
    return Entry::Show;
}

}  // namespace dw
