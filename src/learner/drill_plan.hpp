#pragma once
// What the drill deals: two hands in three from the chart lines where the learner's latest
// misses cost the player most, the third at random. With nothing to go on (no record yet, or no
// costly miss among the latest hands of any line) it drills the lines the exact analysis
// picks for learners in general.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/deck.hpp"
#include "learner/line_tally.hpp"

namespace dw {

inline constexpr int drillLinesAtMost = 3;
// The share of hands dealt from the drill's lines: two in three.
inline constexpr int drillShareNumerator = 2;
inline constexpr int drillShareDenominator = 3;

// Up to drillLinesAtMost lines whose latest hands lost something on a chart mistake, the
// dearest first (ties in chart order).
std::vector<int> weakLines(const LearnerTally& tally);

// The weak lines, or the general ones when there are none.
std::vector<int> drillLines(const LearnerTally& tally, const std::vector<int>& generalLines);

// The line to deal the next hand from, each of `lines` as likely, or 0 for a hand at random.
// One draw of the random source decides between the two, a second picks the line.
int chooseDrillLine(const std::vector<int>& lines, const RandomSource& random);

// The lines the learner named (dealwise --drill 9,14): every hand from one of them, each as
// likely, by one draw of the random source. 0 when none is named.
int chooseNamedLine(const std::vector<int>& named, const RandomSource& random);

// "9", "9,14", "9, 14": line numbers 1..26 separated by commas, each once. On failure,
// nothing, and the reason in error.
std::optional<std::vector<int>> parseDrillLines(std::string_view text, std::string& error);

}  // namespace dw
