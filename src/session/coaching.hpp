#pragma once
// When the coach speaks during a hand. Every call does nothing unless the coach (or the
// record or the drill, which need its values) is on, so the plain game runs exactly as it
// would without these calls.
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// Whether the game teaches exact play (--teach exact): then the best hold, not the chart's,
// is the correct play, and a hold is judged by its worth.
bool teachingExactPlay(const Game& game);

// Right after the advice: under exact teaching the best hold takes the chart's place as the
// correct play, which P shows, the computer plays and the player is judged against (the
// chart's own hold stays in advice.chartPlay). Teaching the chart, nothing changes.
void teachTheCorrectPlay(Game& game);

// Under exact teaching: the player's hold is worth as much as the best, so it is right
// whatever cards it keeps.
bool worthAsMuchAsTheBest(const Game& game);

// Whether the coach's panel and screens are on (dealwise --coach).
bool coachIsOn(const Game& game);

// H on the table: all 32 holds of the hand, best first, on a screen of its own; any key gives
// the table back exactly as it was.
void showAllHolds(Game& game, Platform& pc);

// The P key: the chart's hold on the table and, where it gives something up, the best one.
void coachTheCorrectPlay(Game& game, Platform& pc);

// The computer's play: the same, for the hold it marks.
void coachTheComputersPlay(Game& game, Platform& pc);

// The player's play, judged: the player's hold against the chart's and against the best;
// the figures count it, and the record keeps it.
void coachThePlayersPlay(Game& game, Platform& pc, bool chartMistake);

}  // namespace dw
