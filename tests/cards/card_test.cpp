#include "cards/card_text.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dw::test {
namespace {

// Thirteen numbers per suit: card 36 is 2 * 13 + 10, the ten of suit 3.
TEST(DecodeCard, SuitMajorNumberingWithGlyphsAndLabels) {
    struct Case {
        Card card;
        DecodedCard want;
    };
    const Case cases[] = {
        // the ends of each suit
        {1, {1, 1, 5, "A"}},
        {13, {1, 13, 5, "K"}},
        {14, {2, 1, 6, "A"}},
        {26, {2, 13, 6, "K"}},
        {27, {3, 1, 4, "A"}},
        {40, {4, 1, 3, "A"}},
        {52, {4, 13, 3, "K"}},
        // spot labels keep the sign blank; the ten is three characters wide
        {2, {1, 2, 5, " 2"}},
        {9, {1, 9, 5, " 9"}},
        {10, {1, 10, 5, " 10"}},
        {36, {3, 10, 4, " 10"}},
        // faces
        {11, {1, 11, 5, "J"}},
        {25, {2, 12, 6, "Q"}},
        {50, {4, 11, 3, "J"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(decodeCard(c.card), c.want);
    }
}

TEST(DecodeCard, EveryCardRoundTripsThroughSuitAndValue) {
    for (Card card = 1; card <= 52; ++card) {
        SCOPED_TRACE(card);
        const DecodedCard d = decodeCard(card);
        ASSERT_GE(d.suit, 1);
        ASSERT_LE(d.suit, 4);
        ASSERT_GE(d.value, 1);
        ASSERT_LE(d.value, 13);
        EXPECT_EQ(makeCard(d.suit, d.value), card);
    }
}

TEST(ValueLabel, OnlyTheThirteenValuesHaveLabels) {
    EXPECT_EQ(valueLabel(1), "A");
    EXPECT_EQ(valueLabel(13), "K");
    EXPECT_THROW(valueLabel(0), std::out_of_range);
    EXPECT_THROW(valueLabel(14), std::out_of_range);
    EXPECT_THROW(valueShown(14), std::out_of_range);
    // A line of text shows the face's label without the sign blank.
    EXPECT_EQ(valueShown(1), "A");
    EXPECT_EQ(valueShown(2), "2");
    EXPECT_EQ(valueShown(10), "10");
    EXPECT_EQ(valueShown(12), "Q");
}

// Written out by hand, card by card, rather than from the tables the code reads.
TEST(CardText, EveryCardIsWrittenInTwoLettersAndReadBack) {
    const std::string clubs[] = {"Ac", "2c", "3c", "4c", "5c", "6c", "7c", "8c", "9c", "Tc", "Jc", "Qc", "Kc"};
    for (int value = 1; value <= 13; ++value) {
        EXPECT_EQ(cardText(makeCard(1, value)), clubs[value - 1]);
    }
    EXPECT_EQ(cardText(makeCard(2, 1)), "As");
    EXPECT_EQ(cardText(makeCard(3, 10)), "Td");
    EXPECT_EQ(cardText(makeCard(4, 13)), "Kh");
    for (Card card = 1; card <= 52; ++card) {
        SCOPED_TRACE(card);
        EXPECT_EQ(parseCardText(cardText(card)), card);
        EXPECT_EQ(readTypedCard(cardText(card)).card, card);
    }
}

TEST(CardText, TheWrittenFormIsReadExactlyAndTheTypedFormLoosely) {
    struct Case {
        std::string_view text;
        std::optional<Card> written;  // as parseCardText reads it
        TypedCard typed;              // as readTypedCard reads it
    };
    const Case cases[] = {
        {"Th", makeCard(4, 10), {makeCard(4, 10), TypedCardError::None}},
        // either case, and 10 for the ten, only where a person types
        {"th", std::nullopt, {makeCard(4, 10), TypedCardError::None}},
        {"TH", std::nullopt, {makeCard(4, 10), TypedCardError::None}},
        {"10h", std::nullopt, {makeCard(4, 10), TypedCardError::None}},
        {"10S", std::nullopt, {makeCard(2, 10), TypedCardError::None}},
        {"aC", std::nullopt, {makeCard(1, 1), TypedCardError::None}},
        // not a value
        {"1h", std::nullopt, {0, TypedCardError::UnknownValue}},
        {"Xh", std::nullopt, {0, TypedCardError::UnknownValue}},
        {"", std::nullopt, {0, TypedCardError::UnknownValue}},
        // not a suit, or no suit, or too much after the value
        {"Tx", std::nullopt, {0, TypedCardError::UnknownSuit}},
        {"T", std::nullopt, {0, TypedCardError::UnknownSuit}},
        {"10", std::nullopt, {0, TypedCardError::UnknownSuit}},
        {"Thh", std::nullopt, {0, TypedCardError::UnknownSuit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseCardText(c.text), c.written);
        const TypedCard typed = readTypedCard(c.text);
        EXPECT_EQ(typed.error, c.typed.error);
        EXPECT_EQ(typed.card, c.typed.card);
    }
    EXPECT_EQ(typedCardLength("10hJs"), 3u);
    EXPECT_EQ(typedCardLength("ThJs"), 2u);
}

// The joker is written Jk and typed Jk or X in either case, and read only where the reader's
// deck has one.
TEST(CardText, TheJokerIsReadOnlyWhereTheDeckHasIt) {
    EXPECT_EQ(cardText(jokerCard), "Jk");
    EXPECT_EQ(parseCardText("Jk", JokerCard::Read), jokerCard);
    EXPECT_EQ(parseCardText("Jk"), std::nullopt);
    EXPECT_EQ(parseCardText("X", JokerCard::Read), std::nullopt);  // the written form is Jk alone
    for (const std::string_view typed : {"Jk", "jk", "JK", "X", "x"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(readTypedCard(typed, JokerCard::Read).card, jokerCard);
        EXPECT_EQ(readTypedCard(typed).error, TypedCardError::Joker);
    }
    // A jack keeps its suits.
    EXPECT_EQ(readTypedCard("Jc", JokerCard::Read).card, makeCard(1, 11));
    EXPECT_EQ(readTypedCard("Xh", JokerCard::Read).error, TypedCardError::UnknownValue);
    EXPECT_EQ(typedCardLength("XJs"), 1u);
}

}  // namespace
}  // namespace dw::test
