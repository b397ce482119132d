#pragma once
// Runs the real game on the headless PC: for scripted-session tests, the monkey test and
// the simulation benchmarks.
#include "platform/headless/headless_pc.hpp"
#include "session/entry_points.hpp"

namespace dw::test {

struct SessionEnd {
    bool exited = false;          // the game ended by itself (quit confirmed)
    Entry lastEntry = Entry::Exit;  // the entry that was running when the script stopped it
};

// Runs from `first` until the game exits or the script has run out (see ScriptedKeys).
SessionEnd runScripted(Game& game, HeadlessPc& pc, Entry first);

// The state a game is in after start-up, calibrated on the virtual clock, ready for a hand:
// for tests that start at the new-hand entry.
void prepareForPlay(Game& game, PlayMode mode);

}  // namespace dw::test
