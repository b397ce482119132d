#include "screen/sound_effects.hpp"

#include "screen/pacing.hpp"

namespace dw {

namespace {

bool atLeastSome(const Game& game) { return game.pacing.soundLevel != SoundLevel::Off; }
bool all(const Game& game) { return game.pacing.soundLevel == SoundLevel::All; }

void rest(Platform& pc, int ticks) { pc.playTone(restHertz, ticks); }

void rising(Platform& pc, int lastRest) {
    pc.playTone(500, 1);
    rest(pc, 1);
    pc.playTone(600, 1);
    rest(pc, 1);
    pc.playTone(800, 1);
    rest(pc, lastRest);
}

}  // namespace

void playDealFanfare(Game& game, Platform& pc) {
    if (all(game)) rising(pc, 5);
}

void playCardClick(Game& game, Platform& pc) {
    if (!all(game)) return;
    pc.playTone(600, 1);
    rest(pc, 1);
}

void playHoldClick(Game& game, Platform& pc) {
    if (atLeastSome(game)) pc.playTone(600, 1);
}

void playWrongPlayBuzz(Game& game, Platform& pc) {
    if (all(game)) pc.playTone(70, 15);
}

void playCorrectTone(Game& game, Platform& pc) {
    if (all(game)) pc.playTone(600, 1);
}

void playPayoutTones(Game& game, Platform& pc, int count) {
    // At speed 9 a big win would hold the fast game up for seconds of coin tones.
    if (!atLeastSome(game) || game.pacing.speedFactor < 0.1f) return;
    pacedPause(game, pc, 5);
    for (int i = 0; i < count; ++i) {
        pc.playTone(200, 1);
        rest(pc, 1);
    }
}

void playLosingBuzz(Game& game, Platform& pc) {
    if (!atLeastSome(game)) return;
    pacedPause(game, pc, 5);
    pc.playTone(70, 3);
}

void playJackpotTune(Game& game, Platform& pc) {
    if (atLeastSome(game)) {
        for (int hertz : {800, 1000, 1300}) {
            pc.playTone(hertz, 1);
            rest(pc, 1);
        }
        return;
    }
    // Inaudible, but the show keeps the pace it has with the sound on.
    for (int i = 0; i < 3; ++i) {
        pc.playTone(silentJackpotHertz, 1);
        rest(pc, 1);
    }
}

void playHundredHandsBeeps(Game& game, Platform& pc) {
    if (!atLeastSome(game)) return;
    for (int i = 0; i < 10; ++i) {
        pc.playTone(1200, 1);
        rest(pc, 1);
    }
}

void playNewMachineSignal(Game& game, Platform& pc) {
    if (!atLeastSome(game)) return;
    pc.playTone(1200, 1);
    rest(pc, 1);
    pc.playTone(1200, 1);
}

void playNewMachineFanfare(Game& game, Platform& pc) {
    if (atLeastSome(game)) rising(pc, 10);
}

void playIllegalHandBuzz(Game&, Platform& pc) { pc.playTone(90, 12); }

}  // namespace dw
