#pragma once
// A card is a whole number 1..52, suit-major: 1..13 are the clubs (ace to king),
// 14..26 the spades, 27..39 the diamonds, 40..52 the hearts.
#include <array>
#include <string>
#include <string_view>

namespace dw {

using Card = int;

// Suits 1..4 and values 1..13 (1 the ace, 11 jack, 12 queen, 13 king).
constexpr int cardSuit(Card card) { return (card - 1) / 13 + 1; }
constexpr int cardValue(Card card) { return card - 13 * (cardSuit(card) - 1); }
constexpr Card makeCard(int suit, int value) { return (suit - 1) * 13 + value; }

// Code page 437 glyph of a suit: 5 club, 6 spade, 4 diamond, 3 heart.
unsigned char suitGlyph(int suit);
// Values 1..13 as "A", " 2".." 9", " 10", "J", "Q", "K": the spot cards keep the sign blank of
// a printed number. Constants, so the cards painted with every hand cost no strings.
std::string_view valueLabel(int value);

struct DecodedCard {
    int suit = 0;
    int value = 0;
    unsigned char glyph = 0;
    std::string label;
    bool operator==(const DecodedCard&) const = default;
};
DecodedCard decodeCard(Card card);

// The five cards on the table as values and suits, screen positions 1-5 at index 0-4.
using FiveValues = std::array<int, 5>;
using FiveSuits = std::array<int, 5>;

}  // namespace dw
