#pragma once
// Scoring the final five cards on the table.
#include "platform/platform.hpp"
#include "state/entry.hpp"
#include "state/game.hpp"

namespace dw {

// Classifies the hand in shownValues/shownSuits; a hand that counts in the session (fresh or
// drilled) is counted, labelled and paid (tones, buzz or the jackpot show); a try-again, a
// replay or the player's own cards changes nothing. Returns the settle entry.
Entry scoreHand(Game& game, Platform& pc);

}  // namespace dw
