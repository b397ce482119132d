#pragma once
// The machine the game plays and the chart it judges by, chosen once in main.cpp (dealwise
// --machine, --pay) and read by every screen that deals, pays, counts or judges: they ask the
// machine for its deck, its labels and its rows, never a family by name. The plain game is
// simply the trainer's own machine, 9/6 jacks or better, judged by the instructions' chart.
#include "cards/machine.hpp"
#include "cards/named_machines.hpp"
#include "cards/result_rows.hpp"

namespace dw {

struct GameRules {
    // Owned by whoever started the game (the named machines live as long as the program).
    const Machine* machine = &jacksOrBetter96();

    ResultRows rows() const { return resultRowsOf(*machine); }
    bool operator==(const GameRules&) const = default;
};

}  // namespace dw
