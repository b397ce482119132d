#pragma once
// When the coach speaks during a hand. Every call does nothing unless the coach (or the
// record or the drill, which need its values) is on, so the plain game runs exactly as it
// would without these calls.
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// The P key: the chart's hold on the table and, where it gives something up, the best one.
void coachTheCorrectPlay(Game& game, Platform& pc);

// The computer's play: the same, for the hold it marks.
void coachTheComputersPlay(Game& game, Platform& pc);

// The player's play, judged: the player's hold against the chart's and against the best;
// the figures count it, and the record keeps it.
void coachThePlayersPlay(Game& game, Platform& pc, bool chartMistake);

}  // namespace dw
