#include "platform/headless/headless_pc.hpp"

namespace dw {

void ToneLog::playTone(int hertz, int ticks) {
    // One deep: the call waits for the tone before it, then returns while its own sounds.
    clock_.advanceTo(busyUntil_);
    tones.push_back(ToneRecord{hertz, ticks, clock_.now()});
    busyUntil_ = clock_.now() + ticks / speakerTicksPerSecond;
}

}  // namespace dw
