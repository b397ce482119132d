/*
 * Runs analyseHand on literal hands and compares its sorted cards, pairs, made hand code, high
 * card and ace counts, and flush fields with written-out answers. Most tests loop over a table of
 * hands in text form, which analysed turns into value and suit arrays by way of shownHand. The
 * test of out-of-range suits calls analyseHand directly, because the text form can only spell
 * suits 1 to 4. SCOPED_TRACE names the hand in each loop, so a failed expectation shows which case
 * it came from.
 */
#include "cards/hand_analysis.hpp"

#include <gtest/gtest.h>

#include "cards/shown_hand.hpp"

namespace dw::test {
namespace {

// The values and suits keep their shown order here, so the sorting under test is left to
// analyseHand. A mistyped hand throws in shownHand instead of being analysed.
HandAnalysis analysed(const char* text) {
    const auto hand = shownHand(text);
    return analyseHand(hand.values, hand.suits);
}

// These numbers must match the order of suitChars in cardFromText, where a suit is its index plus
// one: "csdh" gives c 1 and h 4.
constexpr int c = 1, s = 2, d = 3, h = 4;

TEST(AnalyseHand, StraightsAndNoWrapAround) {
    struct Case {
        const char* hand;
        // An ace sorts as 1 even in an ace-high straight, so ten to ace reads 1, 10, 11, 12, 13
        // with a gap after the ace.
        std::array<int, 5> sortedValues;
        // 6 is the straight from ten to ace and 5 any other straight; Q K A 2 3 stays 0 because a
        // straight may not run through the ace.
        int madeHand;
        // Jacks, queens, kings and aces count as high: 9 T J Q K has three, and T J Q K A has
        // four.
        int highCount;
        int aceCount;
    };
    const Case cases[] = {
        {"Th Ad Js Qc Kc", {1, 10, 11, 12, 13}, 6, 4, 1},
        {"Ac 2d 3h 4s 5c", {1, 2, 3, 4, 5}, 5, 1, 1},
        {"5c 4d 3h 2s Ac", {1, 2, 3, 4, 5}, 5, 1, 1},
        {"9c Td Jh Qs Kc", {9, 10, 11, 12, 13}, 5, 3, 0},
        {"Qd Kc Ah 2s 3d", {1, 2, 3, 12, 13}, 0, 3, 1},
        {"Ac Td Jh Qs 9c", {1, 9, 10, 11, 12}, 0, 3, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hand);
        const HandAnalysis a = analysed(k.hand);
        EXPECT_EQ(a.sortedValues, k.sortedValues);
        EXPECT_EQ(a.madeHand, k.madeHand);
        EXPECT_EQ(a.highCount, k.highCount);
        EXPECT_EQ(a.aceCount, k.aceCount);
        EXPECT_EQ(a.pairCount, 0);
    }
}

TEST(AnalyseHand, PairsAndTheirValues) {
    struct Case {
        const char* hand;
        // The number of equal neighbours in the sorted values: 2 2 7 7 7 has three, three of a
        // kind has two, and so does two pair.
        int pairCount;
        // One value for each equal neighbour pair, ascending and filled up with 0. This separates
        // three fours, {4, 4, 0}, from fours and jacks, {4, 11, 0}.
        std::array<int, 3> pairValues;
        // Counts the entries of pairValues that are jacks or better, aces included: {3, 13, 13}
        // gives 2 and {9, 9, 13} gives 1.
        int highPairCount;
        int madeHand;
    };
    const Case cases[] = {
        {"7d 2c 7s 2h 7h", 3, {2, 7, 7}, 0, 0},     // full house, pair below
        {"Kd Ks 3c 3h Kh", 3, {3, 13, 13}, 2, 0},
        {"9c 9d Kh 9h Ks", 3, {9, 9, 13}, 1, 0},    // full house, pair above
        {"9s 9h Kd 9c 9d", 3, {9, 9, 9}, 0, 0},     // four of a kind, odd card above
        {"Ac Ad Ah As 2c", 3, {1, 1, 1}, 3, 0},     // and below
        {"4c 9d 4h 4s Kc", 2, {4, 4, 0}, 0, 4},     // trips lowest
        {"2c 8d Kh 8h 8s", 2, {8, 8, 0}, 0, 4},     // in the middle
        {"Qc Qd 2h Qs 5c", 2, {12, 12, 0}, 2, 4},   // highest
        {"Jc 4d Js 4h 9c", 2, {4, 11, 0}, 1, 0},    // two pair: the lower pair first
        {"Ac 7d 9s Ah 3c", 1, {1, 0, 0}, 1, 0},
        {"Tc 7d Ts 2h 3c", 1, {10, 0, 0}, 0, 0},
        {"Jc 7d Js 2h 3c", 1, {11, 0, 0}, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hand);
        const HandAnalysis a = analysed(k.hand);
        EXPECT_EQ(a.pairCount, k.pairCount);
        EXPECT_EQ(a.pairValues, k.pairValues);
        EXPECT_EQ(a.highPairCount, k.highPairCount);
        EXPECT_EQ(a.madeHand, k.madeHand);
    }
    // A full house and four of a kind both have a pairCount of 3. The ends of the sorted values
    // tell them apart: 2 2 7 7 7 is equal at both ends, while 9 9 9 9 13 differs at one.
    const HandAnalysis fullHouse = analysed("2c 2s 7s 7h 7d");
    EXPECT_EQ(fullHouse.sortedValues[0], fullHouse.sortedValues[1]);
    EXPECT_EQ(fullHouse.sortedValues[3], fullHouse.sortedValues[4]);
    const HandAnalysis quads = analysed("9s 9h 9d 9c Kd");
    EXPECT_NE(quads.sortedValues[3], quads.sortedValues[4]);
    EXPECT_EQ(analysed("As Ad 5c 8h 9s").aceCount, 2);
}

TEST(AnalyseHand, FlushSuitAndValues) {
    struct Case {
        const char* hand;
        // The suit held by three or more cards, or 0 when there is none; five cards cannot hold
        // two such suits.
        int flushSuit;
        int flushCount;
        // Only the values of the flush suit, ascending with the ace as 1, then zeros: Kc 5d Ac 9c
        // 2s leaves 1, 9, 13.
        std::array<int, 5> flushValues;
    };
    const Case cases[] = {
        {"9h 2h 6s Kh 4h", h, 4, {2, 4, 9, 13, 0}},
        {"Kc 5d Ac 9c 2s", c, 3, {1, 9, 13, 0, 0}},
        {"Qs 3s Ts 7s 2s", s, 5, {2, 3, 7, 10, 12}},
        {"Td 3d Jd Ac 2c", d, 3, {3, 10, 11, 0, 0}},
        {"Th Td Jd Jh 2c", 0, 0, {0, 0, 0, 0, 0}},  // two suits of two
        {"2c 4d 6h 8s 9c", 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hand);
        const HandAnalysis a = analysed(k.hand);
        EXPECT_EQ(a.flushSuit, k.flushSuit);
        EXPECT_EQ(a.flushCount, k.flushCount);
        EXPECT_EQ(a.flushValues, k.flushValues);
    }
}

// Suits are counted as 1 to 4 only: a value outside them (an empty slot, a stray number)
// belongs to no suit and makes no flush, nor counts towards one of the four.
TEST(AnalyseHand, OnlySuitsOneToFourCountTowardsAFlush) {
    struct Case {
        FiveSuits suits;
        int flushSuit;
        int flushCount;
    };
    // Three fives make no flush and the two ones beside them are too few; four ones and a five
    // count as 4, not 5.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0, 0}, {{5, 5, 5, 1, 1}, 0, 0}, {{0, 0, 4, 4, 4}, 4, 3},
        {{-1, 3, 3, 7, 3}, 3, 3}, {{8, 8, 8, 8, 0}, 0, 0}, {{1, 1, 1, 1, 5}, 1, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.suits[0] << k.suits[1] << k.suits[2] << k.suits[3] << k.suits[4]);
        const HandAnalysis a = analyseHand({2, 5, 7, 9, 11}, k.suits);
        EXPECT_EQ(a.flushSuit, k.flushSuit);
        EXPECT_EQ(a.flushCount, k.flushCount);
    }
}

TEST(AnalyseHand, EqualValuesKeepTheirShownOrderWithTheirSuits) {
    struct Case {
        const char* hand;
        std::array<int, 5> sortedValues;
        // Runs parallel to sortedValues and is the only field here that shows which of two tied
        // cards came first. Kh Kc Ks 2d 2h must give d, h for the twos and then h, c, s for the
        // kings.
        std::array<int, 5> sortedSuits;
    };
    const Case cases[] = {
        // positions 2 and 5 of equal value: the card from position 2 sorts first
        {"9c 4h Kd 2s 4d", {2, 4, 4, 9, 13}, {s, h, d, c, d}},
        {"9c 4d Kd 2s 4h", {2, 4, 4, 9, 13}, {s, d, h, c, d}},
        // a reversed hand moves every card; the tied ones still keep shown order
        {"Kh Kc Ks 2d 2h", {2, 2, 13, 13, 13}, {d, h, h, c, s}},
        {"Ks Kc Kh 2h 2d", {2, 2, 13, 13, 13}, {h, d, s, c, h}},
        {"Ah As Ad Ac 5c", {1, 1, 1, 1, 5}, {h, s, d, c, c}},
        {"5c Ac Ad As Ah", {1, 1, 1, 1, 5}, {c, d, s, h, c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hand);
        const HandAnalysis a = analysed(k.hand);
        EXPECT_EQ(a.sortedValues, k.sortedValues);
        EXPECT_EQ(a.sortedSuits, k.sortedSuits);
    }
}

}  // namespace
}  // namespace dw::test
