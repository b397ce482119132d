#pragma once
// How a card is written, in the one place that knows: in letters for text (the analyzer's
// answers, the learner's record, the progress, the tests), and in the PC's glyphs and labels
// on the screen (the card faces, the card editor, the coach's panel). A new kind of card
// gets its letters, its glyph and its label here, and every reader and writer has them.
#include <optional>
#include <string>
#include <string_view>

#include "cards/card.hpp"

namespace dw {

// ---- in letters: "Tc", "As", "9h" ------------------------------------------------------------

// The value A 2-9 T J Q K, then the suit c s d h; the joker "Jk".
inline constexpr std::string_view valueLetters = "A23456789TJQK";  // values 1..13
inline constexpr std::string_view suitLetters = "csdh";            // suits 1..4
inline constexpr std::string_view jokerLetters = "Jk";

std::string cardText(Card card);

// Whether a reader takes the joker: only where the deck has one (joker poker's) may a text
// name it; everywhere else it is a card that cannot be.
enum class JokerCard { Refused, Read };

// Exactly the form cardText writes, or nothing: what a file this program wrote holds.
std::optional<Card> parseCardText(std::string_view text, JokerCard joker = JokerCard::Refused);

// A card as a person types it: the value A 2-9 T J Q K or 10, the suit c s d h, the letters
// in either case ("Th", "10h", "tH"); the joker Jk, or X, also in either case.
enum class TypedCardError {
    None,
    UnknownValue,
    UnknownSuit,  // also a card with no suit, or more than one letter after the value
    Joker,        // the joker, where the reader refuses it
};
struct TypedCard {
    Card card = 0;  // set when error is None
    TypedCardError error = TypedCardError::None;
};
TypedCard readTypedCard(std::string_view text, JokerCard joker = JokerCard::Refused);

// The length of the typed card's text at the start of text, as readTypedCard would take it:
// three for a ten written "10", one for the joker written "X", two for any other.
std::size_t typedCardLength(std::string_view text);

// ---- on the screen, in code page 437 ---------------------------------------------------------

// The glyph of a suit: 5 club, 6 spade, 4 diamond, 3 heart.
unsigned char suitGlyph(int suit);
// The red suits, diamonds and hearts, are drawn in red.
constexpr bool isRedSuit(int suit) { return suit == 3 || suit == 4; }
// Values 1..13 as a card's face labels them, "A", " 2".." 9", " 10", "J", "Q", "K": the spot
// cards keep the sign blank of a printed number. Throws std::out_of_range for another value.
std::string_view valueLabel(int value);
// The same without that blank, "A", "2".."10", "J", "Q", "K", as a line of text shows a card.
std::string_view valueShown(int value);

// The joker's face is laid out as a ten's: its label " JK" where " 10" stands, and a star
// (glyph 15) where a suit stands. It is drawn in red, as the red suits are.
inline constexpr unsigned char jokerGlyph = 15;
inline constexpr std::string_view jokerLabel = " JK";

// Any card of any deck, the joker included: the glyph of its corners, its label (as
// valueLabel gives it) and whether it is drawn in red.
unsigned char faceGlyph(Card card);
std::string_view faceLabel(Card card);
bool isRedCard(Card card);
// The label without the sign blank, as a line of text shows a card: "A", "10", "JK".
std::string_view faceShown(Card card);

struct DecodedCard {
    int suit = 0;
    int value = 0;
    unsigned char glyph = 0;
    std::string label;
    bool operator==(const DecodedCard&) const = default;
};
// The joker decodes as the table keeps it: suit jokerShownSuit, value 1.
DecodedCard decodeCard(Card card);

}  // namespace dw
