#pragma once
// When the learner's record is read and written. Every call does nothing unless the record
// or the drill is on, so the plain game runs exactly as it would without these calls.
#include "coach/appraisal.hpp"
#include "learner/record_reading.hpp"
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// Once a run, when the game first starts: reads the record for the drill's tally of the
// lines, and decides whether this game may write to it. A record that is not wholly ours
// (a file of another kind, a line that is no hand) or that cannot be read is left as it is,
// and the game is not recorded; the main menu says so, and the end of the game in full.
void openTheRecord(Game& game, Platform& pc);

// A hand of the player's, judged: counted in the tally, and written to the record (when it
// is being written) before anything else happens. A write that fails ends the recording: row
// 3 of the table says so at once.
void recordThePlay(Game& game, Platform& pc, const PlayAppraisal& play);

}  // namespace dw
