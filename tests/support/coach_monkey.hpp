#pragma once
// The coach writes on no cell of the game's own: the same monkey run twice in lockstep, once
// on the plain game and once with --coach, the two compared at every key read. Off the rows
// the coach has (21 and 22 above the status line, 24 and 25 below it) every cell is the same,
// glyph and colours, and so are the pen, the tones, the virtual clock and the game apart from
// what the coach keeps; on those rows the coached screen departs from the plain one only
// where the plain one is blank.
#include <cstdint>
#include <string>

#include "support/monkey_session.hpp"

namespace dw::test {

struct CoachMonkeyReport {
    MonkeyReport plain;
    MonkeyReport coached;
    std::uint64_t readsCompared = 0;
    std::uint64_t readsShowingTheCoach = 0;  // reads at which some cell of the coach's showed
    std::string difference;  // the first difference found, with where and when; empty for none
};

// Both runs read a C at the Game History as another key: there it opens the coach's figures,
// which the plain game does not have.
CoachMonkeyReport runCoachMonkey(MonkeyOptions options, const ValueEngine& engine);

// Any two runs side by side, each on a thread of its own, until both have ended or they
// differ; a run that ends before the other is a difference too.
CoachMonkeyReport runInLockstep(MonkeyRun& plain, MonkeyRun& coached);

// The first cell at which the coached screen departs from the plain one by more than the
// coach may, with both cells and both rows; empty when there is none.
std::string firstCellDifference(const TextScreen& plain, const TextScreen& coached);

}  // namespace dw::test
