#pragma once
// The words of the credits' last page: the rules of the machine the game plays. The trainer's
// own machine has the page it always had; every other machine is named, with its wild cards
// and its pay table.
#include <string>
#include <vector>

#include "cards/machine.hpp"

namespace dw {

// At most this many lines, each of at most this many columns (rows 6 to 17 from column 10).
inline constexpr std::size_t rulesPageLines = 12;
inline constexpr std::size_t rulesPageWidth = 62;

std::vector<std::string> rulesOf(const Machine& machine);

// Whether the machine pays what the trainer's own machine pays, line for line.
bool paysAsTheTrainersMachine(const Machine& machine);

}  // namespace dw
