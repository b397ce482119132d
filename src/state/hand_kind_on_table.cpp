#include "state/hand_kind_on_table.hpp"

namespace dw {

HandKind handKindOnTable(const Game& game) {
    if (game.play.tryAgainMode) return HandKind::TryAgain;
    if (game.play.previousHandMode || game.table.restoreHandPending) {
        return game.table.ownCardsOnTable ? HandKind::OwnCards : HandKind::Replay;
    }
    if (game.learner.drill.enabled && drilledLineOnTable(game) != 0) return HandKind::Drill;
    return HandKind::Fresh;
}

int drilledLineOnTable(const Game& game) {
    const DrillState& drill = game.learner.drill;
    return drill.drilledLine != 0 && game.table.hand == drill.drilledHand ? drill.drilledLine : 0;
}

}  // namespace dw
