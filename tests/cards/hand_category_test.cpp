#include "cards/hand_category.hpp"

#include <gtest/gtest.h>

#include <map>

#include "cards/hand_analysis.hpp"
#include "cards/shown_hand.hpp"

namespace dw::test {
namespace {

TEST(ClassifyHand, Examples) {
    struct Case {
        const char* hand;
        HandCategory want;
    };
    using enum HandCategory;
    const Case cases[] = {
        // straights: ace low, ace high, no wrap-around
        {"Ac 2d 3h 4s 5c", Straight},
        {"3h Ac 5c 2d 4s", Straight},
        {"Ac 2c 3c 4c 5c", StraightFlush},
        {"Th Ad Js Qc Kc", Straight},
        {"Kh Ah Qh Jh Th", RoyalFlush},
        {"Qd Kc Ah 2s 3d", Nothing},
        {"Qd Kd Ad 2d 3d", Flush},
        {"9s Ts Js Qs Ks", StraightFlush},
        {"9s Ts Js Qs Kd", Straight},
        {"2h 7h 9h Jh Kh", Flush},
        // pairs: tens low, jacks and aces high
        {"Tc Ts 2d 5h 8c", LowPair},
        {"2c 2s 7d 9h Kc", LowPair},
        {"Jc 3s Jd 5h 8c", HighPair},
        {"Ah 3s 9d Ac 8c", HighPair},
        {"Ks Kd 2c 5h 9s", HighPair},
        {"Tc Ts Jd Js 2h", TwoPair},
        {"Ac Ad 5s 5h 9c", TwoPair},
        // three of a kind lowest, in the middle, highest in the sorted values
        {"4c 4d 4h 9s Kc", ThreeOfAKind},
        {"2c 8d 8h 8s Kc", ThreeOfAKind},
        {"2c 5d Kh Ks Kc", ThreeOfAKind},
        {"Ac Ad Ah 2s 3c", ThreeOfAKind},
        // full house and four of a kind both ways
        {"7s 7h 7d 2c 2s", FullHouse},
        {"2c 2s 7s 7h 7d", FullHouse},
        {"As Ah Kd Kc Ks", FullHouse},
        {"9s 9h 9d 9c Kd", FourOfAKind},
        {"3d Kc Ks Kh Kd", FourOfAKind},
        {"Ac Ad Ah As 2c", FourOfAKind},
        // nothing
        {"2c 4d 6h 8s 9c", Nothing},
        {"Ac Kd Qh Js 9c", Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const auto hand = shownHand(c.hand);
        EXPECT_EQ(classifyHand(hand.values, hand.suits), c.want);
    }
}

TEST(ClassifyHand, EveryDealFallsIntoTheKnownFrequencies) {
    std::map<HandCategory, int> seen;
    std::array<Card, 5> cards{};
    for (cards[0] = 1; cards[0] <= 48; ++cards[0])
        for (cards[1] = cards[0] + 1; cards[1] <= 49; ++cards[1])
            for (cards[2] = cards[1] + 1; cards[2] <= 50; ++cards[2])
                for (cards[3] = cards[2] + 1; cards[3] <= 51; ++cards[3])
                    for (cards[4] = cards[3] + 1; cards[4] <= 52; ++cards[4]) {
                        const auto hand = shownHand(cards);
                        ++seen[classifyHand(hand.values, hand.suits)];
                    }
    // The counts of five-card poker over the 2,598,960 deals; a pair is high for four of
    // the thirteen values.
    using enum HandCategory;
    const std::map<HandCategory, int> want{
        {RoyalFlush, 4},        {StraightFlush, 36},  {FourOfAKind, 624},   {FullHouse, 3744},
        {Flush, 5108},          {Straight, 10200},    {ThreeOfAKind, 54912}, {TwoPair, 123552},
        {HighPair, 337920},     {LowPair, 760320},    {Nothing, 1302540},
    };
    EXPECT_EQ(seen, want);
}

// The cards are classified without the whole analysis; the two ways must agree on every
// hand, whatever the order on the table (the analysis keeps ties in shown order).
TEST(ClassifyHand, FromTheCardsAsFromTheirAnalysis) {
    std::array<Card, 5> cards{};
    long hands = 0;
    for (cards[0] = 1; cards[0] <= 48; ++cards[0])
        for (cards[1] = cards[0] + 1; cards[1] <= 49; ++cards[1])
            for (cards[2] = cards[1] + 1; cards[2] <= 50; ++cards[2])
                for (cards[3] = cards[2] + 1; cards[3] <= 51; ++cards[3])
                    for (cards[4] = cards[3] + 1; cards[4] <= 52; ++cards[4]) {
                        // In dealt order, reversed, and with the middle card first.
                        const std::array<std::array<Card, 5>, 3> orders{{
                            cards,
                            {cards[4], cards[3], cards[2], cards[1], cards[0]},
                            {cards[2], cards[0], cards[4], cards[1], cards[3]},
                        }};
                        for (const auto& order : orders) {
                            const auto hand = shownHand(order);
                            const HandCategory fromCards = classifyHand(hand.values, hand.suits);
                            const HandCategory fromAnalysis = classifyHand(analyseHand(hand.values, hand.suits));
                            if (fromCards != fromAnalysis) {
                                ADD_FAILURE() << cardText(order[0]) << " " << cardText(order[1]) << " "
                                              << cardText(order[2]) << " " << cardText(order[3]) << " "
                                              << cardText(order[4]) << ": " << categoryName(fromCards)
                                              << " from the cards, " << categoryName(fromAnalysis)
                                              << " from the analysis";
                                return;
                            }
                        }
                        ++hands;
                    }
    EXPECT_EQ(hands, 2598960);
}

TEST(CategoryName, IsTheEnumeratorName) {
    using enum HandCategory;
    EXPECT_EQ(categoryName(RoyalFlush), "RoyalFlush");
    EXPECT_EQ(categoryName(FourOfAKind), "FourOfAKind");
    EXPECT_EQ(categoryName(FullHouse), "FullHouse");
    EXPECT_EQ(categoryName(LowPair), "LowPair");
    EXPECT_EQ(categoryName(Nothing), "Nothing");
}

}  // namespace
}  // namespace dw::test
