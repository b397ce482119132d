#pragma once
// Every pause counts in delay units: passes of a counting loop per second of clock time, as
// measured at start-up. Pauses are timed waits of the length such a count would take, so
// none of them burns the processor.
#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// Shows "please wait..." and measures game.pacing.delayUnit over five seconds of clock time,
// first waiting out the last seven seconds before midnight. Reseeds the random source.
void calibrateDelayUnit(Game& game, Platform& pc);

// The length of a pause whose count limit is `limit`: one pass more than its whole part,
// at delayUnit passes per second. So n units last about n seconds (n x speedFactor when
// paced), whatever unit is in force.
double pauseSeconds(const Pacing& pacing, float limit);

// units x delayUnit x speedFactor passes.
void pacedPause(Game& game, Platform& pc, float units);
// units x delayUnit passes, whatever the play speed.
void fixedPause(Game& game, Platform& pc, float units);
// A paced pause of one unit that throws away every key typed before or during it.
void drainPause(Game& game, Platform& pc);
// A timed wait that a key ends early; the key stays queued.
void waitSeconds(Platform& pc, int seconds);

// The speed table: 0 -> 2 ... 5 -> 0.35 ... 9 -> 0.01.
float speedFactorFor(int speedNumber);
// Sets the speed number and factor; 9 also switches the sound off.
void setSpeed(Game& game, int digit);

}  // namespace dw
