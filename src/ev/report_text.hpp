#pragma once
// The small texts the analysis prints: cards, holds, coins.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card_text.hpp"
#include "ev/hold_values.hpp"

namespace dw {

// The held cards in shown order, blank-separated; "none" for a draw of five.
std::string heldCardsText(const DealtCards& cards, HeldSet held);
std::string cardsText(const DealtCards& cards);

// "HDHHH": H holds, D discards, one letter per shown position.
std::string holdPattern(HeldSet held);

// Reads a hold pattern, H or D in either case. On failure returns nothing and puts a
// one-line reason in error.
std::optional<HeldSet> parseHoldPattern(std::string_view text, std::string& error);

// Table columns: blanks after the text, or before it, up to the width; a longer text stays whole.
std::string padded(std::string_view text, std::size_t width);
std::string rightAligned(const std::string& text, std::size_t width);

// What a value per coin (over drawDenominator, or the denominator given) returns for the five
// coins bet, "4.255319".
std::string fiveCoinText(std::int64_t scaledPerCoin, std::int64_t denominator = drawDenominator);

}  // namespace dw
