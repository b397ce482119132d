#include <gtest/gtest.h>

#include "platform/headless/headless_pc.hpp"
#include "presentation/styles.hpp"
#include "session/dealt_hand.hpp"
#include "session/entry_points.hpp"
#include "support/scripted_session.hpp"

namespace dw::test {
namespace {

// What the card editor leaves: the deal before it still marked, the five chosen cards in
// slots 1-5 and marked too, and the hand to be played as a replay.
struct OwnCards : testing::Test {
    HeadlessPc pc;
    Game game;
    void SetUp() override {
        prepareForPlay(game, PlayMode::YouPlay);
        pc.screen().setColor(color::black, color::lightGrey);
        game.stats.handsPlayed = 5;  // past the first hands, whose deal is also the previous hand
        rebuildDeck(game.table.deck);
        for (Card card = 20; card <= 29; ++card) game.table.deck.markDealt(card);
        game.table.hand = handOf({1, 2, 3, 4, 5, 20, 21, 22, 23, 24});
        for (Card card = 1; card <= 5; ++card) game.table.deck.markDealt(card);
        game.table.ownCardsPending = true;
        game.play.previousHandMode = true;
        game.table.previousHand = handOf({30, 31, 32, 33, 34, 35, 36, 37, 38, 39});
    }
    Entry step(Entry entry) { return runEntry(entry, game, pc.platform()); }
};

TEST_F(OwnCards, TheCompletionDealsOnlyTheReplacementCardsFromTheDeckAsItWas) {
    pc.screen().printAt(13, 18, "the editor's screen");
    // A chosen card and a card of the deal before are passed over: neither is in the deck.
    pc.random.scriptCards({3, 25, 40, 41, 42, 43, 44});
    EXPECT_EQ(step(Entry::OwnCardsCompletion), Entry::Show);
    EXPECT_EQ(game.table.hand, handOf({1, 2, 3, 4, 5, 40, 41, 42, 43, 44}));
    EXPECT_FALSE(game.table.ownCardsPending);
    EXPECT_TRUE(game.play.previousHandMode) << "the own hand is played as a replay";
    EXPECT_EQ(game.table.previousHand, handOf({30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
    EXPECT_FALSE(game.table.deck.available(25)) << "the deck was not rebuilt";
    EXPECT_EQ(pc.text(13, 18, 19), "the editor's screen") << "nor the screen cleared";
    ASSERT_GE(pc.speaker.tones.size(), 1u);
    EXPECT_EQ(pc.speaker.tones.front().hertz, 500) << "the deal fanfare";
}

TEST_F(OwnCards, OnTheFirstHandTheOwnHandAlsoBecomesThePreviousHand) {
    game.stats.handsPlayed = 0;
    pc.random.scriptCards({40, 41, 42, 43, 44});
    step(Entry::OwnCardsCompletion);
    EXPECT_EQ(game.table.previousHand, game.table.hand);
}

TEST_F(OwnCards, CompletionsInARowNeverWaitForACardThatCannotComeNorRepeatOne) {
    // Each completion marks five more cards; after eight of them the deck cannot give five.
    pc.random.reseed(3);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        game.table.ownCardsPending = true;
        step(Entry::OwnCardsCompletion);
        EXPECT_EQ(game.table.hand.slots[0], 1);
        EXPECT_EQ(game.table.hand.slots[4], 5);
        expectTenDifferentCards(game.table.hand);
    }
}

TEST_F(OwnCards, ANewHandWhileTheyArePendingDealsAroundThemFromAFreshDeck) {
    pc.random.scriptCards({25, 2, 6, 7, 8, 9});
    EXPECT_EQ(step(Entry::NewHand), Entry::Show);
    EXPECT_EQ(game.table.hand, handOf({1, 2, 3, 4, 5, 25, 6, 7, 8, 9}));
    EXPECT_FALSE(game.table.ownCardsPending);
}

}  // namespace
}  // namespace dw::test
