#pragma once
// A card is a whole number 1..52, suit-major: 1..13 are the clubs (ace to king),
// 14..26 the spades, 27..39 the diamonds, 40..52 the hearts; joker poker's deck adds the
// joker, 53. How a card is written, in letters or in the PC's glyphs, is in card_text.hpp.
#include <array>

namespace dw {

using Card = int;

// The joker has no suit and no value: cardSuit and cardValue are not to be asked of it.
constexpr Card jokerCard = 53;
constexpr bool isJoker(Card card) { return card == jokerCard; }

// Suits 1..4 and values 1..13 (1 the ace, 11 jack, 12 queen, 13 king).
constexpr int cardSuit(Card card) { return (card - 1) / 13 + 1; }
constexpr int cardValue(Card card) { return card - 13 * (cardSuit(card) - 1); }
constexpr Card makeCard(int suit, int value) { return (suit - 1) * 13 + value; }

// The table keeps its five cards as values and suits. The joker stands there as a fifth suit
// with the value 1, which is what the arithmetic above makes of card 53, so that makeCard
// gives every card on the table back; nothing that knows the joker reads that value.
constexpr int jokerShownSuit = 5;
static_assert(cardSuit(jokerCard) == jokerShownSuit && makeCard(jokerShownSuit, cardValue(jokerCard)) == jokerCard);

// The five cards on the table as values and suits, screen positions 1-5 at index 0-4.
using FiveValues = std::array<int, 5>;
using FiveSuits = std::array<int, 5>;

}  // namespace dw
