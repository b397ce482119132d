#include "ev/report_text.hpp"

#include "ev/exact_decimal.hpp"

namespace dw {

namespace {

constexpr int coinsBet = 5;

}  // namespace

std::string heldCardsText(const DealtCards& cards, HeldSet held) {
    std::string text;
    for (int i = 0; i < 5; ++i) {
        if ((held >> i & 1) == 0) continue;
        if (!text.empty()) text += ' ';
        text += cardText(cards[i]);
    }
    return text.empty() ? "none" : text;
}

std::string cardsText(const DealtCards& cards) { return heldCardsText(cards, heldAll); }

std::string holdPattern(HeldSet held) {
    std::string text;
    for (int i = 0; i < 5; ++i) text += (held >> i & 1) != 0 ? 'H' : 'D';
    return text;
}

std::optional<HeldSet> parseHoldPattern(std::string_view text, std::string& error) {
    HeldSet held = 0;
    bool valid = text.size() == 5;
    for (std::size_t i = 0; valid && i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'H' || c == 'h') {
            held |= 1 << i;
        } else if (c != 'D' && c != 'd') {
            valid = false;
        }
    }
    if (!valid) {
        error = "a hold is five letters, H to hold or D to discard, one per card in shown order: \"" +
                std::string(text) + "\"";
        return std::nullopt;
    }
    return held;
}

std::string fiveCoinText(std::int64_t scaledPerCoin, std::int64_t denominator) {
    return decimalText(scaledPerCoin * coinsBet, denominator, 6);
}

std::string padded(std::string_view text, std::size_t width) {
    // Made once at its full size: a text copied in and then grown took GCC 12, inlining it
    // across the libraries, for a copy past the end of a string.
    std::string result;
    result.reserve(text.size() < width ? width : text.size());
    result.append(text);
    if (result.size() < width) result.append(width - result.size(), ' ');
    return result;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace dw
