#pragma once
// Helpers for tests of the deal: hands written as card lists, and the check that a hand
// holds ten different cards.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cards/deck.hpp"

namespace dw::test {

inline Hand handOf(const std::vector<Card>& cards) {
    Hand hand;
    for (std::size_t i = 0; i < cards.size(); ++i) hand.slots[i] = cards[i];
    return hand;
}

inline void expectTenDifferentCards(const Hand& hand) {
    std::set<Card> seen;
    for (Card card : hand.slots) {
        EXPECT_GE(card, 1);
        EXPECT_LE(card, 52);
        seen.insert(card);
    }
    EXPECT_EQ(seen.size(), 10u) << "a card was dealt twice";
}

}  // namespace dw::test
