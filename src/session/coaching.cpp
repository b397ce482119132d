#include "session/coaching.hpp"

#include "coach/panel.hpp"
#include "presentation/coach_panel.hpp"
#include "session/recording.hpp"

namespace dw {

namespace {

// The five cards dealt, as they stand on the table before the draw.
DealtCards cardsOnTable(const Table& table) {
    DealtCards cards{};
    for (int i = 0; i < 5; ++i) cards[i] = makeCard(table.shownSuits[i], table.shownValues[i]);
    return cards;
}

DealAppraisal appraiseTable(const Game& game, const HoldMask& chartPlay) {
    const DealtCards cards = cardsOnTable(game.table);
    return appraiseDeal(cards, game.coach.engine->count(cards), heldSetOf(chartPlay), game.advice.row);
}

bool coaching(const Game& game) { return game.coach.enabled && game.coach.engine != nullptr; }

// The record and the drill need the values too, with or without the panel.
bool valuing(const Game& game) {
    return game.coach.engine != nullptr &&
           (game.coach.enabled || game.learner.record.wanted || game.learner.drill.enabled);
}

}  // namespace

void coachTheCorrectPlay(Game& game, Platform& pc) {
    if (!coaching(game)) return;
    drawCoachPanel(pc.screen(), advicePanel(appraiseTable(game, game.advice.correctPlay)));
}

void coachTheComputersPlay(Game& game, Platform& pc) { coachTheCorrectPlay(game, pc); }

void coachThePlayersPlay(Game& game, Platform& pc, const HoldMask& chartPlay, bool chartMistake) {
    if (!valuing(game)) return;
    const PlayAppraisal play =
        appraisePlay(appraiseTable(game, chartPlay), heldSetOf(game.play.playerHolds), chartMistake);
    if (coaching(game)) {
        game.coach.figures.add(play);
        drawCoachPanel(pc.screen(), verdictPanel(play));
    }
    recordThePlay(game, pc, play);
}

}  // namespace dw
