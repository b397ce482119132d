// The draw: each discarded position, left to right, takes the next replacement slot 6, 7, ...
// of the hand; then the final hand is scored.
#include "presentation/pacing.hpp"
#include "session/score_hand.hpp"
#include "session/entry_points.hpp"
#include "session/table_cards.hpp"

namespace dw {

namespace {
constexpr int lastShownSlot = 5;
}  // namespace

Entry replaceDiscards(Game& game, Platform& pc) {
    Table& table = game.table;
    table.nextReplacement = lastShownSlot;
    for (int position = 1; position <= 5; ++position) {
        if (game.advice.correctPlay[position - 1] != 1) continue;
        ++table.nextReplacement;
        pacedPause(game, pc, 1);
        showCard(game, pc, position, table.hand.slot(table.nextReplacement));
    }
    return scoreHand(game, pc);
}

}  // namespace dw
