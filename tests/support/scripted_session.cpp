/*
 * Drives the real game from a chosen entry until it exits or the run is stopped, and resets a game
 * to fixed pacing for play.
 */
#include "support/scripted_session.hpp"

namespace dw::test {

SessionEnd runScripted(Game& game, HeadlessPc& pc, Entry first) {
    Entry entry = first;
    try {
        while (entry != Entry::Exit) entry = runEntry(entry, game, pc.platform());
        return SessionEnd{true, Entry::Exit};
    } catch (const StopRun&) {
        // The assignment never happened, so this is the entry that was interrupted.
        return SessionEnd{false, entry};
    }
}

void prepareForPlay(Game& game, PlayMode mode) {
    game = Game{};
    game.pacing.delayUnit = 1000;
    game.pacing.measuredDelayUnit = 1000;
    game.pacing.soundLevel = SoundLevel::All;
    game.pacing.speedNumber = 5;
    game.pacing.speedFactor = 0.35f;
    game.play.playMode = mode;
    game.play.autoDeal = mode == PlayMode::ComputerPlays;
}

}  // namespace dw::test
