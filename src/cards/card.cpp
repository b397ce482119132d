#include "cards/card.hpp"

#include <array>

namespace dw {

unsigned char suitGlyph(int suit) {
    // Club, spade, diamond, heart: the painter tells the red suits by glyphs 3 and 4.
    static constexpr std::array<unsigned char, 4> glyphs{5, 6, 4, 3};
    return glyphs[static_cast<std::size_t>(suit - 1)];
}

std::string_view valueLabel(int value) {
    // The leading blank of a spot card is where a printed number keeps its sign.
    static constexpr std::array<std::string_view, 13> labels{
        "A", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 10", "J", "Q", "K",
    };
    return labels.at(static_cast<std::size_t>(value - 1));
}

DecodedCard decodeCard(Card card) {
    DecodedCard decoded;
    decoded.suit = cardSuit(card);
    decoded.value = cardValue(card);
    decoded.glyph = suitGlyph(decoded.suit);
    decoded.label = valueLabel(decoded.value);
    return decoded;
}

}  // namespace dw
