#pragma once
// A monkey at the keyboard: random keys (and, with a stick connected, random pushes and
// presses of the fire button) typed into the real game on the headless PC, from the full
// start on, for as many keys as asked. Between key reads it checks what must always hold:
// virtual time moves on, no hand on the table holds a card twice, and the counters agree
// with one another. For the test suite (a short run) and the benchmark (a long one).
#include <array>
#include <cstdint>
#include <string>

#include "support/scripted_session.hpp"

namespace dw::test {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::uint64_t keys = 100000;  // keys typed in all
    bool joystick = false;        // a stick on the game port, centred at 100, 100
    double meanKeyGap = 0.25;     // virtual seconds between keys, on average
};

struct MonkeyReport {
    std::uint64_t keysTyped = 0;
    std::uint64_t keyReads = 0;
    std::uint64_t handsDealt = 0;   // new-hand entries
    std::uint64_t handsScored = 0;  // hands counted, over every game of the run
    std::uint64_t programRuns = 0;  // times the program ended (quit) and was started again
    double virtualSeconds = 0;
    // Hands dealt per play mode (you play, computer plays) and speed 0..9.
    std::array<std::array<std::uint64_t, 10>, 2> handsBySpeed{};
    std::string failure;  // what went wrong first; empty when everything held
};

MonkeyReport runMonkey(const MonkeyOptions& options);

}  // namespace dw::test
