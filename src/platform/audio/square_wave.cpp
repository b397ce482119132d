#include "platform/audio/square_wave.hpp"

#include <algorithm>

namespace dw {

bool isAudible(int hertz, int sampleRate) {
    // At or above half the sample rate a square wave has nothing left but its aliases.
    return hertz > 0 && hertz < lowestSilentHertz && 2LL * hertz < sampleRate;
}

std::int16_t squareSample(int hertz, int sampleRate, std::int64_t index, std::int16_t amplitude) {
    // Half periods elapsed so far, in exact integers: the edges stay within one sample of the
    // ideal wave however long the tone lasts.
    const std::int64_t halfPeriods = 2 * static_cast<std::int64_t>(hertz) * index / sampleRate;
    return halfPeriods % 2 == 0 ? amplitude : static_cast<std::int16_t>(-amplitude);
}

void renderSquareWave(std::span<std::int16_t> out, int hertz, int sampleRate, std::int64_t firstIndex,
                      std::int16_t amplitude) {
    if (!isAudible(hertz, sampleRate)) {
        std::fill(out.begin(), out.end(), std::int16_t{0});
        return;
    }
    for (auto& sample : out) sample = squareSample(hertz, sampleRate, firstIndex++, amplitude);
}

}  // namespace dw
