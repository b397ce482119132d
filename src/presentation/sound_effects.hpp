#pragma once
// The named sounds of the game, each with the sound levels it plays at. A rest is a tone
// above hearing that holds the speaker queue for its length.
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

inline constexpr int restHertz = 30000;
inline constexpr int silentJackpotHertz = 20000;

void playDealFanfare(Game& game, Platform& pc);         // All
void playCardClick(Game& game, Platform& pc);           // All
void playHoldClick(Game& game, Platform& pc);           // Some, All
void playWrongPlayBuzz(Game& game, Platform& pc);       // All
void playCorrectTone(Game& game, Platform& pc);         // All
void playPayoutTones(Game& game, Platform& pc, int count);  // Some, All; not below speed factor 0.1
void playLosingBuzz(Game& game, Platform& pc);          // Some, All
void playJackpotTune(Game& game, Platform& pc);         // Some, All; silent ticks of the same pace at Off
void playHundredHandsBeeps(Game& game, Platform& pc);   // Some, All
void playNewMachineSignal(Game& game, Platform& pc);    // Some, All
void playNewMachineFanfare(Game& game, Platform& pc);   // Some, All
void playIllegalHandBuzz(Game& game, Platform& pc);     // every level

}  // namespace dw
