#include "presentation/sound_effects.hpp"

#include "presentation/pacing.hpp"

namespace dw {

namespace {

bool atLeastSome(const Game& game) { return game.pacing.soundLevel != SoundLevel::Off; }
bool all(const Game& game) { return game.pacing.soundLevel == SoundLevel::All; }

void rest(Platform& pc, int ticks) { pc.playTone(restHertz, ticks); }

// A tick of tone and a tick of rest: the note most of the effects are made of.
void beat(Platform& pc, int hertz) {
    pc.playTone(hertz, 1);
    rest(pc, 1);
}

void rising(Platform& pc, int lastRest) {
    beat(pc, 500);
    beat(pc, 600);
    pc.playTone(800, 1);
    rest(pc, lastRest);
}

}  // namespace

void playDealFanfare(Game& game, Platform& pc) {
    if (all(game)) rising(pc, 5);
}

void playCardClick(Game& game, Platform& pc) {
    if (all(game)) beat(pc, 600);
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
    for (int i = 0; i < count; ++i) beat(pc, 200);
}

void playLosingBuzz(Game& game, Platform& pc) {
    if (!atLeastSome(game)) return;
    pacedPause(game, pc, 5);
    pc.playTone(70, 3);
}

void playJackpotTune(Game& game, Platform& pc) {
    if (atLeastSome(game)) {
        for (int hertz : {800, 1000, 1300}) beat(pc, hertz);
        return;
    }
    // Inaudible, but the show keeps the pace it has with the sound on.
    for (int i = 0; i < 3; ++i) beat(pc, silentJackpotHertz);
}

void playHundredHandsBeeps(Game& game, Platform& pc) {
    if (!atLeastSome(game)) return;
    for (int i = 0; i < 10; ++i) beat(pc, 1200);
}

void playNewMachineSignal(Game& game, Platform& pc) {
    if (!atLeastSome(game)) return;
    beat(pc, 1200);
    pc.playTone(1200, 1);
}

void playNewMachineFanfare(Game& game, Platform& pc) {
    if (atLeastSome(game)) rising(pc, 10);
}

void playIllegalHandBuzz(Game&, Platform& pc) { pc.playTone(90, 12); }

}  // namespace dw
