#pragma once
// What kind of hand is on the table: fresh, drilled, a try-again, a replay or the player's
// own cards. The hand cycle's flags say it between them; this is the one place that reads
// them for it, and everything that treats the kinds differently asks here.
#include "learner/hand_kind.hpp"
#include "state/game.hpp"

namespace dw {

// From the show of the cards until the result, whatever the play check has changed
// meanwhile: a replay played right has left previousHandMode, but its put-aside hand is
// still to come back, so it is still a replay.
HandKind handKindOnTable(const Game& game);

// Only the first play of a hand dealt for this game counts in the session: its mistake,
// its result and its coins. Try-agains, replays and the player's own cards count nothing.
constexpr bool countsInTheSession(HandKind kind) { return kind == HandKind::Fresh || kind == HandKind::Drill; }

// The line the drill dealt the hand on the table from, or 0 when the drill did not deal it.
int drilledLineOnTable(const Game& game);

}  // namespace dw
