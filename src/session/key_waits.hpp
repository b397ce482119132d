#pragma once
// Waits that read keys until one they look for comes; every other key is read and dropped.
#include "platform/platform.hpp"

namespace dw {

// Reads keys until `wanted` is read.
void waitForKeyValue(Platform& pc, Key wanted);
// Reads keys until any key is read, and drops it.
void waitForAnyKey(Platform& pc);

}  // namespace dw
