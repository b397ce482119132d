/*
 * Pins down how card numbers 1 to 52 map to suit, value, glyph and label. A table fixes chosen
 * cards, then a sweep over the deck checks that decodeCard and makeCard undo each other. The table
 * is needed because a wrong numbering shared by both functions would survive the sweep.
 */
#include "cards/card.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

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

// Values just outside 1 to 13 must throw.
TEST(ValueLabel, OnlyTheThirteenValuesHaveLabels) {
    EXPECT_EQ(valueLabel(1), "A");
    EXPECT_EQ(valueLabel(13), "K");
    EXPECT_THROW(valueLabel(0), std::out_of_range);
    EXPECT_THROW(valueLabel(14), std::out_of_range);
}

}  // namespace
}  // namespace dw::test
