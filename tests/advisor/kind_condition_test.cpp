#include "advisor/kind_condition.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace dw::test {
namespace {

// The kinds of every hold of a spread of deals: one deal in 97 of the deck's, each in its
// card-number order.
std::vector<HoldKind> spreadOfKinds(const KindRules& rules) {
    std::set<std::uint64_t> keys;
    long n = 0;
    for (Card a = 1; a <= 52; ++a)
        for (Card b = a + 1; b <= 52; ++b)
            for (Card c = b + 1; c <= 52; ++c)
                for (Card d = c + 1; d <= 52; ++d)
                    for (Card e = d + 1; e <= 52; ++e) {
                        if (n++ % 97 != 0) continue;
                        const HandHolds holds(rules, {a, b, c, d, e});
                        for (int held = 0; held < 32; ++held) keys.insert(kindKey(holds.kindOf(held)));
                    }
    std::vector<HoldKind> kinds;
    for (const std::uint64_t key : keys) kinds.push_back(kindOfKey(key));
    return kinds;
}

TEST(KindCondition, EveryWiderConditionHoldsForItsKindAndTheExactOneForNoOther) {
    const KindRules rules = jacksOrBetterRules();
    const std::vector<HoldKind> kinds = spreadOfKinds(rules);
    ASSERT_GT(kinds.size(), 300u);
    for (const HoldKind& kind : kinds) {
        SCOPED_TRACE(kindKey(kind));
        for (const KindCondition& c : widerConditions(rules, kind)) EXPECT_TRUE(conditionHolds(c, kind)) << conditionCode(c);
        const KindCondition exact = exactCondition(kind);
        for (const HoldKind& other : kinds) EXPECT_EQ(conditionHolds(exact, other), other == kind);
    }
}

TEST(KindCondition, ACodeReadsBackAsItsCondition) {
    const KindRules rules = jacksOrBetterRules();
    std::size_t read = 0;
    for (const HoldKind& kind : spreadOfKinds(rules)) {
        for (const KindCondition& c : widerConditions(rules, kind)) {
            KindCondition back;
            ASSERT_TRUE(parseCondition(conditionCode(c), back)) << conditionCode(c);
            EXPECT_EQ(back, c) << conditionCode(c);
            ++read;
        }
    }
    EXPECT_GT(read, 1000u);

    // As a stored chart writes them.
    KindCondition c;
    ASSERT_TRUE(parseCondition("StraightFlushDraw 3 points>=1", c));
    EXPECT_EQ(c.family, KindFamily::StraightFlushDraw);
    EXPECT_EQ(c.held, 3);
    EXPECT_EQ(c.points.least, pointsOffset + 1);
    EXPECT_EQ(c.points.most, 255);
    ASSERT_TRUE(parseCondition("RoyalDraw 2 in=QT flushPenalty=0", c));
    EXPECT_EQ(c.ranksIn, rankBit(12) | rankBit(10));
    EXPECT_EQ(c.flushPenalty.most, 0);
    ASSERT_TRUE(parseCondition("Pair 2 groups=2", c));
    EXPECT_EQ(c.groups, 2);
    EXPECT_EQ(conditionCode(c), "Pair 2 groups=2");
    ASSERT_TRUE(parseCondition("StraightDraw 4 points=-1..2", c));
    EXPECT_EQ(c.points.least, pointsOffset - 1);
    EXPECT_EQ(c.points.most, pointsOffset + 2);
}

TEST(KindCondition, WhatIsNoConditionIsRefused) {
    for (const char* code : {"", "Pair", "Pair two", "Pair 6", "Pairs 2", "Pair 2 groups=", "Pair 2 groups=300",
                             "Pair 2 highs>=x", "Pair 2 in=Z", "Pair 2 colour=3", "Pair 2 highs=3..1",
                             "Pair 2 highs=-1", "Pair 2 highs>=256"}) {
        KindCondition c;
        EXPECT_FALSE(parseCondition(code, c)) << code;
    }
}

}  // namespace
}  // namespace dw::test
