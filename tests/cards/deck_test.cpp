#include "cards/deck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace dw::test {
namespace {

// Hands out the value that deals card c, (c - 0.5) / 52, for each scripted card in turn,
// and counts how many values were asked for.
struct ScriptedCards {
    std::vector<Card> cards;
    std::size_t next = 0;
    RandomSource source() {
        return [this] {
            if (next >= cards.size()) throw std::runtime_error("script ran out");
            return (cards[next++] - 0.5) / 52.0;
        };
    }
};

RandomSource seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

std::set<Card> cardsIn(const Hand& hand) { return {hand.slots.begin(), hand.slots.end()}; }

void expectDeckIsAllBut(const Deck& deck, const Hand& hand) {
    const std::set<Card> inHand = cardsIn(hand);
    for (Card c = 1; c <= 52; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(deck.available(c), inHand.count(c) == 0);
    }
}

TEST(DealHand, FillsSlotsInOrderAndRetriesDealtCardsOneValueEach) {
    // Card 5 comes up again for slot 2 and card 17 for slot 4: each retry costs one value.
    ScriptedCards script{{5, 5, 17, 52, 17, 1, 30, 31, 32, 1, 33, 34, 35}};
    Deck deck;
    rebuildDeck(deck);
    Hand hand;
    dealHand(deck, hand, 1, script.source());
    EXPECT_EQ(hand.slots, (std::array<Card, 10>{5, 17, 52, 1, 30, 31, 32, 33, 34, 35}));
    EXPECT_EQ(script.next, script.cards.size());
    expectDeckIsAllBut(deck, hand);
    EXPECT_EQ(deck.availableCount(), 42);
}

TEST(DealHand, CompletionDealKeepsTheChosenCardsAndNeverRepeatsThem) {
    Deck deck;
    rebuildDeck(deck);
    Hand hand;
    hand.slots = {8, 21, 34, 47, 52, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 5; ++i) deck.markDealt(hand.slot(i));
    // The script offers every chosen card first: all must be turned down.
    ScriptedCards script{{8, 21, 34, 47, 52, 2, 8, 3, 52, 4, 5, 6}};
    dealHand(deck, hand, 6, script.source());
    EXPECT_EQ(hand.slots, (std::array<Card, 10>{8, 21, 34, 47, 52, 2, 3, 4, 5, 6}));
    EXPECT_EQ(script.next, script.cards.size());
    EXPECT_EQ(deck.availableCount(), 42);
}

TEST(DealHand, ChosenCardsLeftInTheDeckAreStillNeverDealt) {
    // A caller that forgot to mark the chosen cards must still not get them back.
    Deck deck;
    rebuildDeck(deck);
    Hand hand;
    hand.slots = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0};
    ScriptedCards script{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    dealHand(deck, hand, 6, script.source());
    EXPECT_EQ(hand.slots, (std::array<Card, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(DealHand, RandomDealsNeverHoldACardTwice) {
    const RandomSource random = seeded(12345);
    Deck deck;
    Hand hand;
    for (int n = 0; n < 20000; ++n) {
        rebuildDeck(deck);
        dealHand(deck, hand, 1, random);
        ASSERT_EQ(cardsIn(hand).size(), 10u) << "deal " << n;
        ASSERT_EQ(deck.availableCount(), 42) << "deal " << n;
        for (Card c : hand.slots) ASSERT_FALSE(deck.available(c)) << "deal " << n;
    }
}

TEST(DealHand, OutOfRangeRandomValuesStayInsideTheDeck) {
    // Past either end, and NaN, then the values that deal cards 20..27.
    std::vector<double> values{1.0, -0.25, 7.5, std::nan("")};
    for (Card c = 20; c <= 27; ++c) values.push_back((c - 0.5) / 52.0);
    std::size_t next = 0;
    Deck deck;
    rebuildDeck(deck);
    Hand hand;
    dealHand(deck, hand, 1, [&] { return values.at(next++); });
    for (Card c : hand.slots) {
        EXPECT_GE(c, 1);
        EXPECT_LE(c, 52);
    }
    EXPECT_EQ(hand.slots, (std::array<Card, 10>{52, 1, 20, 21, 22, 23, 24, 25, 26, 27}));
}

// Own-card deals in a row: the editor puts any five cards into slots 1-5 and marks them,
// then the completion deal runs on a deck that was never rebuilt.
TEST(DealHand, OwnCardDealsInARowNeverRunTheDeckDry) {
    const RandomSource random = seeded(99);
    std::mt19937 chooser(7);
    Deck deck;
    rebuildDeck(deck);
    Hand hand;
    dealHand(deck, hand, 1, random);

    int rebuilds = 0;
    for (int n = 0; n < 30; ++n) {
        SCOPED_TRACE(n);
        std::vector<Card> all(52);
        for (Card c = 1; c <= 52; ++c) all[c - 1] = c;
        std::shuffle(all.begin(), all.end(), chooser);
        for (int i = 1; i <= 5; ++i) {
            hand.slot(i) = all[i - 1];
            deck.markDealt(all[i - 1]);
        }
        const int before = deck.availableCount();
        dealHand(deck, hand, 6, random);

        ASSERT_EQ(cardsIn(hand).size(), 10u);
        for (int i = 1; i <= 5; ++i) ASSERT_EQ(hand.slot(i), all[i - 1]);
        if (before < 5) {
            ++rebuilds;
            expectDeckIsAllBut(deck, hand);  // rebuilt from everything not chosen
        } else {
            ASSERT_EQ(deck.availableCount(), before - 5);
        }
    }
    EXPECT_GE(rebuilds, 2);
}

TEST(DealHand, DeckShortOfTheDealIsRebuiltWithoutTheChosenCards) {
    struct Case {
        int available;  // cards 53 - available .. 52 are left before the completion deal
        bool rebuilt;
    };
    const Case cases[] = {
        {5, false},  // just enough: the five left are the five dealt
        {4, true},
        {1, true},
        {0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        Deck deck;  // every slot 0: all dealt
        for (Card card = 53 - c.available; card <= 52; ++card) deck.slots[card - 1] = card;
        Hand hand;
        hand.slots = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0};
        dealHand(deck, hand, 6, seeded(5));

        EXPECT_EQ(cardsIn(hand).size(), 10u);
        if (c.rebuilt) {
            expectDeckIsAllBut(deck, hand);
        } else {
            std::set<Card> dealt(hand.slots.begin() + 5, hand.slots.end());
            EXPECT_EQ(dealt, (std::set<Card>{48, 49, 50, 51, 52}));
            EXPECT_EQ(deck.availableCount(), 0);
        }
    }
}

// Joker poker's deck: the joker is card 53, drawn by r from 52/53 up like any card, and a
// deck run short is rebuilt with it.
TEST(DealHand, TheJokersDeckDealsTheJokerLikeAnyCard) {
    Deck deck;
    rebuildDeck(deck, jokerDeckSize);
    EXPECT_EQ(deck.availableCount(), 53);
    std::vector<double> values{52.5 / 53, 52.5 / 53, 0.0,      51.5 / 53, 52.0 / 53, 1.5 / 53,
                               2.5 / 53,  3.5 / 53,  4.5 / 53, 5.5 / 53,  6.5 / 53,  7.5 / 53};
    std::size_t next = 0;
    Hand hand;
    dealHand(deck, hand, 1, [&] { return values.at(next++); });
    // The joker again is retried; r = 52/53 is the joker's too.
    EXPECT_EQ(hand.slots, (std::array<Card, 10>{53, 1, 52, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(deck.available(53));
    EXPECT_EQ(deck.availableCount(), 43);

    // Short of a completion deal: rebuilt as 53 cards without the chosen ones.
    Deck shortDeck;
    rebuildDeck(shortDeck, jokerDeckSize);
    for (Card card = 1; card <= 50; ++card) shortDeck.markDealt(card);
    Hand own;
    own.slots = {53, 10, 20, 30, 40, 0, 0, 0, 0, 0};
    dealHand(shortDeck, own, 6, seeded(3));
    EXPECT_EQ(cardsIn(own).size(), 10u);
    EXPECT_EQ(shortDeck.size, 53);
    EXPECT_EQ(shortDeck.availableCount(), 43);
    EXPECT_FALSE(shortDeck.available(53));

    // Every card of the 53 comes up over many deals, the joker about as often as any.
    Deck each;
    std::array<int, 54> seen{};
    const RandomSource random = seeded(9);
    for (int n = 0; n < 5300; ++n) {
        rebuildDeck(each, jokerDeckSize);
        Hand dealt;
        dealHand(each, dealt, 1, random);
        for (Card card : dealt.slots) ++seen[static_cast<std::size_t>(card)];
    }
    EXPECT_EQ(seen[0], 0);
    for (Card card = 1; card <= 53; ++card) EXPECT_NEAR(seen[static_cast<std::size_t>(card)], 1000, 150) << card;
}

}  // namespace
}  // namespace dw::test
