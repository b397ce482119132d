#pragma once
// Values as the coach writes them: coins back for the five coins bet, four places.
#include <cstdint>
#include <string>

namespace dw {

// A worth per coin over drawDenominator as coins back for five coins: "4.2553".
std::string coinsText(std::int64_t worthPerCoin);

// A cost or a gain (never negative): as coinsText, except that a cost too small to show in
// four places reads "<0.0001" rather than a "0.0000" that would pass for nothing at all.
std::string differenceText(std::int64_t amountPerCoin);

}  // namespace dw
