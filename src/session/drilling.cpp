#include "session/drilling.hpp"

#include "learner/drill_plan.hpp"
#include "learner/drill_text.hpp"
#include "presentation/learner_row.hpp"
#include "session/table_cards.hpp"
#include "state/hand_kind_on_table.hpp"

namespace dw {

namespace {

bool drilling(const Game& game) {
    const DrillState& drill = game.learner.drill;
    return drill.enabled && drill.deck != nullptr && game.play.playMode == PlayMode::YouPlay;
}

}  // namespace

bool dealDrilledHand(Game& game, Platform& pc) {
    DrillState& drill = game.learner.drill;
    if (!drilling(game) || !drill.deck->ready() || game.table.restoreHandPending) return false;
    const RandomSource random = [&pc] { return pc.random(); };
    const int line = drill.namedLines.empty()
                         ? chooseDrillLine(drillLines(game.learner.tally, drill.deck->generalLines()), random)
                         : chooseNamedLine(drill.namedLines, random);
    if (line == 0) return false;
    const DealtCards cards = drill.deck->deals().draw(line, random);
    for (int slot = 1; slot <= 5; ++slot) game.table.hand.slot(slot) = cards[static_cast<std::size_t>(slot - 1)];
    dealFromDeck(game, pc, 6);
    drill.drilledHand = game.table.hand;
    drill.drilledLine = line;
    return true;
}

void showTheDrill(Game& game, Platform& pc, bool judged) {
    // previousHandMode, not the kind of the hand: a replay played right has left it, and the
    // try-agains of that hand show the row.
    if (!drilling(game) || game.play.previousHandMode) return;
    const int line = drilledLineOnTable(game);
    const LineTally& tally = game.learner.tally.lines[static_cast<std::size_t>(line)];
    drawLearnerRow(pc.screen(), judged ? judgedDrillRowText(line, tally, game.advice.row) : drillRowText(line, tally));
}

}  // namespace dw
