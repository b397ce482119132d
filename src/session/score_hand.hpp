#pragma once
// Scoring the final five cards on the table.
#include "platform/platform.hpp"
#include "state/entry.hpp"
#include "state/game.hpp"

namespace dw {

// Classifies the hand in shownValues/shownSuits; a fresh hand is counted, labelled and paid
// (tones, buzz or the jackpot show); a replay or a try-again changes nothing. Returns the
// settle entry.
Entry scoreHand(Game& game, Platform& pc);

}  // namespace dw
