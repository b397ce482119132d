#include "cards/card.hpp"

#include <array>

namespace dw {

unsigned char suitGlyph(int suit) {
    // Club, spade, diamond, heart: the painter tells the red suits by glyphs 3 and 4.
    static constexpr std::array<unsigned char, 4> glyphs{5, 6, 4, 3};
    return glyphs[static_cast<std::size_t>(suit - 1)];
}

std::string valueLabel(int value) {
    switch (value) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            // The leading blank is where a printed number keeps its sign. Appended rather
            // than " " + the number, over which GCC 12 at -O3 warns of an overlap that is not.
            std::string label(1, ' ');
            label += std::to_string(value);
            return label;
    }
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
