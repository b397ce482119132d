#pragma once
// Hands written as on a table, "Tc Ts Jd Qs Kh": value A 2-9 T J Q K, suit c s d h; "Jk" the
// joker of the 53-card deck.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cards/card_text.hpp"
#include "cards/hold_mask.hpp"

namespace dw::test {

// The three arrays share one index, the place on the table from left to right.
struct ShownHand {
    std::array<Card, 5> cards{};
    FiveValues values{};
    FiveSuits suits{};
};

// A card of a test's text; a card mistyped in a test is the test's fault, not a result.
inline Card cardFromText(std::string_view text) {
    const std::optional<Card> card = parseCardText(text, JokerCard::Read);
    if (!card) throw std::invalid_argument("bad card in test: " + std::string(text));
    return *card;
}

inline ShownHand shownHand(const std::array<Card, 5>& cards) {
    ShownHand hand;
    hand.cards = cards;
    for (int i = 0; i < 5; ++i) {
        hand.values[i] = cardValue(cards[i]);
        hand.suits[i] = cardSuit(cards[i]);
    }
    return hand;
}

inline ShownHand shownHand(std::string_view text) {
    std::array<Card, 5> cards{};
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        // After the last card find returns npos, which min brings back to the end of the text.
        const auto end = std::min(text.find(' ', pos), text.size());
        // Tested before the write, so a sixth card never reaches past the array.
        if (count == 5) throw std::invalid_argument("more than five cards in test hand");
        cards[count++] = cardFromText(text.substr(pos, end - pos));
        pos = end;
    }
    if (count != 5) throw std::invalid_argument("fewer than five cards in test hand");
    return shownHand(cards);
}

// The held cards in shown order, e.g. "Tc Jd Qs Kh"; "" when everything is discarded.
inline std::string heldText(const ShownHand& hand, const HoldMask& mask) {
    std::string text;
    for (int i = 0; i < 5; ++i) {
        // A nonzero mask entry marks a discarded card.
        if (mask[i] != 0) continue;
        if (!text.empty()) text += ' ';
        text += cardText(hand.cards[i]);
    }
    return text;
}

}  // namespace dw::test
