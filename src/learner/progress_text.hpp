#pragma once
// The learner's progress as `dealwise --progress` prints it: for a person, lines of at most
// 80 columns with bars and sparklines; for other tools, one JSON object with the same figures.
#include <string>
#include <vector>

#include "learner/progress.hpp"

namespace dw {

// How many sessions and weeks the tables show (the latest); the JSON has them all.
inline constexpr int progressRowsShown = 12;
// How many sessions the sparklines span (the latest).
inline constexpr int sparklineSessions = 60;

// `place` names where the record is kept. Sparklines in block characters when `unicode`,
// otherwise in ASCII.
std::vector<std::string> progressLines(const Progress& progress, const std::string& place, bool unicode);

// Pretty-printed, ending with a line end. `warnings` are what reading the record left out.
std::string progressJson(const Progress& progress, const std::string& place, const std::vector<std::string>& warnings);

}  // namespace dw
