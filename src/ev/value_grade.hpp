#pragma once
// What a hold costs against another, in the coach's words and the analyzer's: nothing, a
// minor error (under 0.05 coins of the five bet) or a major one.
#include <cstdint>
#include <string_view>

#include "ev/card_sets.hpp"

namespace dw {

enum class ValueGrade {
    BestPlay,  // costs nothing: worth as much as the hold it is weighed against
    Minor,     // costs less than the minor limit
    Major,     // costs the minor limit or more
};

// A hold that costs less than 0.05 coins of the five coins bet is a minor error. Held as a
// fraction so the comparison stays exact: 0.05 coins over five coins is 1/100 of a coin.
inline constexpr std::int64_t minorLimitNumerator = 1;
inline constexpr std::int64_t minorLimitPerCoinDenominator = 100;

// cost: per coin over drawDenominator; nothing at or below 0.
constexpr ValueGrade gradeOfCost(std::int64_t cost) {
    if (cost <= 0) return ValueGrade::BestPlay;
    // cost / drawDenominator < 1 / 100  <=>  100 x cost < drawDenominator
    if (cost * minorLimitPerCoinDenominator < minorLimitNumerator * drawDenominator) return ValueGrade::Minor;
    return ValueGrade::Major;
}

// "BEST", "MINOR", "MAJOR".
constexpr std::string_view gradeName(ValueGrade grade) {
    return grade == ValueGrade::BestPlay ? "BEST" : grade == ValueGrade::Minor ? "MINOR" : "MAJOR";
}

}  // namespace dw
