#include "coach/coins_text.hpp"

#include "ev/card_sets.hpp"
#include "ev/exact_decimal.hpp"

namespace dw {

namespace {
constexpr std::int64_t coinsBet = 5;
constexpr int places = 4;
}  // namespace

std::string coinsText(std::int64_t worthPerCoin) {
    return decimalText(worthPerCoin * coinsBet, drawDenominator, places);
}

std::string differenceText(std::int64_t amountPerCoin) {
    std::string text = coinsText(amountPerCoin);
    if (amountPerCoin != 0 && text == "0.0000") text = "<0.0001";
    return text;
}

}  // namespace dw
