#pragma once
// Runs the real game on the headless PC: for scripted-session tests, the monkey test and
// the simulation benchmarks.
#include "platform/headless/headless_pc.hpp"
#include "session/screens.hpp"

namespace dw {

struct SessionEnd {
    bool exited = false;          // the game ended by itself (quit confirmed)
    Entry lastEntry = Entry::Exit;  // the entry that was running when the script stopped it
};

// Runs from `first` until the game exits or the script has run out (see ScriptedKeys).
inline SessionEnd runScripted(Game& game, HeadlessPc& pc, Entry first) {
    Entry entry = first;
    try {
        while (entry != Entry::Exit) entry = runEntry(entry, game, pc.platform());
        return SessionEnd{true, Entry::Exit};
    } catch (const StopRun&) {
        return SessionEnd{false, entry};
    }
}

// The state a game is in after start-up, calibrated on the virtual clock, ready for a hand:
// for tests that start at the new-hand entry.
inline void prepareForPlay(Game& game, PlayMode mode) {
    game = Game{};
    game.pacing.delayUnit = 1000;
    game.pacing.measuredDelayUnit = 1000;
    game.pacing.soundLevel = SoundLevel::All;
    game.pacing.speedNumber = 5;
    game.pacing.speedFactor = 0.35f;
    game.play.playMode = mode;
    game.play.autoDeal = mode == PlayMode::computerPlays;
}

}  // namespace dw
