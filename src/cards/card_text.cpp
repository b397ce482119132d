#include "cards/card_text.hpp"

#include <array>

namespace dw {

namespace {

// What a typed letter means, 0 for nothing: the letters of the values and suits in either
// case. A table of every byte, as the analyzer reads each card of millions of piped lines.
struct TypedLetters {
    std::array<unsigned char, 256> value{};
    std::array<unsigned char, 256> suit{};
};
constexpr TypedLetters makeTypedLetters() {
    TypedLetters letters;
    const auto both = [](std::array<unsigned char, 256>& table, char letter, std::size_t meaning) {
        const auto lower = static_cast<unsigned char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
        const auto upper = static_cast<unsigned char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
        table[lower] = table[upper] = static_cast<unsigned char>(meaning);
    };
    for (std::size_t i = 0; i < valueLetters.size(); ++i) both(letters.value, valueLetters[i], i + 1);
    for (std::size_t i = 0; i < suitLetters.size(); ++i) both(letters.suit, suitLetters[i], i + 1);
    return letters;
}
constexpr TypedLetters typedLetters = makeTypedLetters();

int typedValueOf(char c) { return typedLetters.value[static_cast<unsigned char>(c)]; }
int typedSuitOf(char c) { return typedLetters.suit[static_cast<unsigned char>(c)]; }

constexpr std::string_view typedTen = "10";

// The joker's letters as typed: Jk in either case, or X.
bool isTypedJoker(std::string_view text) {
    if (text.size() == 1) return text[0] == 'X' || text[0] == 'x';
    return text.size() == 2 && (text[0] == 'J' || text[0] == 'j') && (text[1] == 'K' || text[1] == 'k');
}

}  // namespace

std::string cardText(Card card) {
    if (isJoker(card)) return std::string(jokerLetters);
    return {valueLetters[static_cast<std::size_t>(cardValue(card) - 1)],
            suitLetters[static_cast<std::size_t>(cardSuit(card) - 1)]};
}

std::optional<Card> parseCardText(std::string_view text, JokerCard joker) {
    if (text == jokerLetters) return joker == JokerCard::Read ? std::optional(jokerCard) : std::nullopt;
    if (text.size() != 2) return std::nullopt;
    const std::size_t value = valueLetters.find(text[0]);
    const std::size_t suit = suitLetters.find(text[1]);
    if (value == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return makeCard(static_cast<int>(suit) + 1, static_cast<int>(value) + 1);
}

TypedCard readTypedCard(std::string_view text, JokerCard joker) {
    if (isTypedJoker(text)) {
        return joker == JokerCard::Read ? TypedCard{jokerCard, TypedCardError::None} : TypedCard{0, TypedCardError::Joker};
    }
    const bool ten = text.starts_with(typedTen);
    const int value = ten ? 10 : text.empty() ? 0 : typedValueOf(text[0]);
    if (value == 0) return {0, TypedCardError::UnknownValue};
    const std::string_view suit = text.substr(ten ? typedTen.size() : 1);
    const int suitNumber = suit.size() == 1 ? typedSuitOf(suit[0]) : 0;
    if (suitNumber == 0) return {0, TypedCardError::UnknownSuit};
    return {makeCard(suitNumber, value), TypedCardError::None};
}

std::size_t typedCardLength(std::string_view text) {
    if (text.starts_with(typedTen)) return typedTen.size() + 1;
    return text.starts_with('X') || text.starts_with('x') ? 1 : 2;
}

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

std::string_view valueShown(int value) {
    const std::string_view label = valueLabel(value);
    return label.substr(label.starts_with(' ') ? 1 : 0);
}

unsigned char faceGlyph(Card card) { return isJoker(card) ? jokerGlyph : suitGlyph(cardSuit(card)); }

std::string_view faceLabel(Card card) { return isJoker(card) ? jokerLabel : valueLabel(cardValue(card)); }

bool isRedCard(Card card) { return isJoker(card) || isRedSuit(cardSuit(card)); }

std::string_view faceShown(Card card) {
    const std::string_view label = faceLabel(card);
    return label.substr(label.starts_with(' ') ? 1 : 0);
}

DecodedCard decodeCard(Card card) {
    DecodedCard decoded;
    decoded.suit = cardSuit(card);
    decoded.value = cardValue(card);
    decoded.glyph = faceGlyph(card);
    decoded.label = faceLabel(card);
    return decoded;
}

}  // namespace dw
