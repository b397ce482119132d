#pragma once
// The words of a generated chart's line: what a hold of the line is, in plain words, each
// claim one the line's condition makes ("Three to a straight flush with one gap and one high
// card", "A low pair (twos to tens)", "Two suited high cards, queen and jack").
#include <string>

#include "advisor/kind_condition.hpp"

namespace dw {

std::string conditionWords(const KindCondition& condition, const KindRules& rules);

// How a chart counts the gaps of a draw to a straight, for the foot of a chart.
std::string gapsNote();

// "ace", "king", ..., "two"; "A", "K", "Q", "J", "10", "9", ...; "aces", ..., "twos".
std::string rankName(int rank);
std::string rankSymbol(int rank);
std::string rankPlural(int rank);

}  // namespace dw
