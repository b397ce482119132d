#pragma once
// Waits that read keys until one they look for comes; every other key is read and dropped.
// None of them reads the stick.
#include "platform/platform.hpp"

namespace dw {

// Reads keys until `wanted` is read.
void waitForKeyValue(Platform& pc, Key wanted);
// Reads keys until any key is read, and drops it.
void waitForAnyKey(Platform& pc);
// The first key read, the clock drawn before every read in the colour in effect, so that
// it keeps time while the screen waits. Between reads it sleeps until a key comes or the
// clock must change.
Key waitForKeyShowingClock(Platform& pc);

}  // namespace dw
