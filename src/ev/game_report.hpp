#pragma once
// The whole-game table: the return of best play and of the chart, the final hands under
// both, what each chart row costs, and the deals where the chart loses most.
#include <string>

#include "ev/game_analysis.hpp"

namespace dw {

std::string gameReport(const GameAnalysis& game);

}  // namespace dw
