#include "session/coaching.hpp"

#include "coach/chart_lines.hpp"
#include "coach/hold_ranking.hpp"
#include "coach/panel.hpp"
#include "presentation/all_holds_screen.hpp"
#include "presentation/coach_panel.hpp"
#include "session/key_waits.hpp"
#include "session/recording.hpp"
#include "session/table_for_coach.hpp"
#include "state/hand_kind_on_table.hpp"

namespace dw {

namespace {

DealAppraisal appraiseTable(const Game& game, const TableForCoach& table) {
    return appraiseDeal(table.cards, game.coach.engine->count(table.cards), table.chartHeld, table.chartRow);
}

// The coach's figures count what the learner's progress counts: first plays.
PlayCount playCountOnTable(const Game& game) {
    return isFirstPlay(handKindOnTable(game)) ? PlayCount::FirstPlay : PlayCount::SecondLook;
}

bool coaching(const Game& game) { return game.coach.enabled && game.coach.engine != nullptr; }

// The record and the drill need the values too, with or without the panel.
bool valuing(const Game& game) {
    return game.coach.engine != nullptr &&
           (game.coach.enabled || game.learner.record.wanted || game.learner.drill.enabled);
}

DealAppraisal appraiseTheTable(const Game& game) { return appraiseTable(game, tableForCoach(game)); }

}  // namespace

bool coachIsOn(const Game& game) { return coaching(game); }

void showAllHolds(Game& game, Platform& pc) {
    if (!coaching(game)) return;
    const TableForCoach table = tableForCoach(game);
    const DealAppraisal deal = appraiseTable(game, table);
    TextScreen& screen = pc.screen();
    const TextScreen onTheTable = screen;
    drawAllHoldsScreen(screen, deal.cards, rankedHolds(deal, table.playerHeld), chartLineOfRow(deal.chartRow));
    waitForAnyKey(pc);
    screen.restore(onTheTable);
}

bool teachingExactPlay(const Game& game) {
    return game.coach.teaching == Teaching::Exact && game.coach.engine != nullptr;
}

void teachTheCorrectPlay(Game& game) {
    if (!teachingExactPlay(game)) return;
    game.advice.correctPlay = holdMaskOf(appraiseTheTable(game).bestPlay().held);
}

bool worthAsMuchAsTheBest(const Game& game) {
    if (!teachingExactPlay(game)) return false;
    const TableForCoach table = tableForCoach(game);
    const DealAppraisal deal = appraiseTable(game, table);
    return deal.worthOf(table.playerHeld).worth == deal.best.worth;
}

void coachTheCorrectPlay(Game& game, Platform& pc) {
    if (!coaching(game)) return;
    drawCoachPanel(pc.screen(), advicePanel(appraiseTheTable(game), game.coach.teaching));
}

void coachTheComputersPlay(Game& game, Platform& pc) { coachTheCorrectPlay(game, pc); }

void coachThePlayersPlay(Game& game, Platform& pc, bool chartMistake) {
    if (!valuing(game)) return;
    const TableForCoach table = tableForCoach(game);
    const PlayAppraisal play =
        appraisePlay(appraiseTable(game, table), table.playerHeld, chartMistake, game.coach.teaching);
    if (coaching(game)) {
        game.coach.figures.add(play, playCountOnTable(game));
        drawCoachPanel(pc.screen(), verdictPanel(play));
    }
    recordThePlay(game, pc, play);
}

}  // namespace dw
