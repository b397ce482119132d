#pragma once
#include <string_view>

#include "cards/hand_category.hpp"

namespace dw {

struct PayRow {
    std::string_view label;  // exactly 13 characters, shown under the cards
    int payPerCoin = 0;      // the published schedule
    int netCoins = 0;        // five times the pay per coin, less the five coins bet
    int payoutTones = 0;     // coin tones; 0 for the royal flush (jackpot show) and the losers (buzz)
};

const PayRow& payRow(HandCategory category);

}  // namespace dw
