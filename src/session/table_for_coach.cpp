#include "session/table_for_coach.hpp"

namespace dw {

TableForCoach tableForCoach(const Game& game) {
    TableForCoach seen;
    for (std::size_t i = 0; i < seen.cards.size(); ++i) {
        seen.cards[i] = makeCard(game.table.shownSuits[i], game.table.shownValues[i]);
    }
    seen.chartHeld = heldSetOf(game.advice.chartPlay);
    seen.playerHeld = heldSetOf(game.play.playerHolds);
    seen.chartRow = game.advice.row;
    return seen;
}

}  // namespace dw
