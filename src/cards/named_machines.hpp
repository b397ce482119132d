#pragma once
// The machines a learner finds in a casino, by name: jacks or better and tens or better, the
// bonus family, deuces wild and joker poker, each with its common pay table.
#include <string>
#include <string_view>
#include <vector>

#include "cards/machine.hpp"

namespace dw {

// In the order they are listed to the learner; the first is the trainer's own machine.
const std::vector<Machine>& namedMachines();

// 9/6 jacks or better: the machine the game plays and the trainer's chart is for.
const Machine& jacksOrBetter96();

// The machine of that long or short name ("9/6 jacks or better", "job96"), in either case
// and with or without blanks; null when there is none.
const Machine* findMachine(std::string_view name);

// A name as findMachine compares it: lower case, blanks dropped.
std::string machineNameKey(std::string_view name);

}  // namespace dw
