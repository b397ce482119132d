#pragma once
// The speaker's sound as samples: a square wave of a whole-number frequency, computed from the
// sample's index alone so that a long tone never drifts off its pitch.
#include <cstdint>
#include <span>

namespace dw {

// From here up a tone is a rest: above hearing on the real speaker, and beyond what most
// sample rates can carry without folding back into an audible pitch.
inline constexpr int lowestSilentHertz = 15000;

// True when the tone is synthesised at all; anything else is silence of the same length.
bool isAudible(int hertz, int sampleRate);

// The index-th sample of a square wave that starts at its rising edge: +amplitude for the
// first half of each period, -amplitude for the second. Never zero, so silence is recognisable.
std::int16_t squareSample(int hertz, int sampleRate, std::int64_t index, std::int16_t amplitude);

// Samples firstIndex, firstIndex + 1, ... of the wave; zeros when the tone is not audible.
void renderSquareWave(std::span<std::int16_t> out, int hertz, int sampleRate, std::int64_t firstIndex,
                      std::int16_t amplitude);

}  // namespace dw
