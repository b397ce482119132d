#pragma once
#include <array>

namespace dw {

// One entry per screen position 1-5 (index 0-4): 1 discards (replaces) the card, 0 holds it.
using HoldMask = std::array<int, 5>;

constexpr HoldMask holdAll{0, 0, 0, 0, 0};
constexpr HoldMask discardAll{1, 1, 1, 1, 1};

}  // namespace dw
