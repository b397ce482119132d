/*
 * Turns hands between text and the card, value and suit arrays that the tests feed to the code
 * under test. Text is split into cards, each is parsed by cardFromText, and the array overload of
 * shownHand then derives values and suits; cardText and heldText go the other way.
 */
#pragma once
// Hands written as on a table, "Tc Ts Jd Qs Kh": value A 2-9 T J Q K, suit c s d h.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cards/card.hpp"
#include "cards/hold_mask.hpp"

namespace dw::test {

// The three arrays share one index, the place on the table from left to right.
struct ShownHand {
    std::array<Card, 5> cards{};
    FiveValues values{};
    FiveSuits suits{};
};

inline Card cardFromText(std::string_view text) {
    static constexpr std::string_view valueChars = "A23456789TJQK";
    static constexpr std::string_view suitChars = "csdh";
    // The length test comes first so that text[1] is never read from a shorter string; "10c" is
    // refused too, as a ten is written T.
    const auto value = text.size() == 2 ? valueChars.find(text[0]) : std::string_view::npos;
    const auto suit = text.size() == 2 ? suitChars.find(text[1]) : std::string_view::npos;
    if (value == std::string_view::npos || suit == std::string_view::npos) {
        throw std::invalid_argument("bad card in test: " + std::string(text));
    }
    // Both numbers start at 1: "Jd" is found at 10 and 2, giving value 11 and suit 3.
    return makeCard(static_cast<int>(suit) + 1, static_cast<int>(value) + 1);
}

// The inverse of cardFromText; the card must have a value of 1 to 13 and a suit of 1 to 4, since
// both index the strings.
inline std::string cardText(Card card) {
    static constexpr std::string_view valueChars = "A23456789TJQK";
    static constexpr std::string_view suitChars = "csdh";
    return {valueChars[static_cast<std::size_t>(cardValue(card) - 1)],
            suitChars[static_cast<std::size_t>(cardSuit(card) - 1)]};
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
