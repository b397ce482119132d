#include "advisor/hold_kind.hpp"

#include <gtest/gtest.h>

#include <bit>

#include "cards/shown_hand.hpp"

#include "advisor/double_double_rules.hpp"

namespace dw::test {
namespace {

using enum KindFamily;

int heldOf(std::string_view pattern) {
    int held = 0;
    for (int i = 0; i < 5; ++i) held |= pattern[static_cast<std::size_t>(i)] == 'H' ? 1 << i : 0;
    return held;
}

std::uint16_t ranks(std::initializer_list<int> list) {
    std::uint16_t bits = 0;
    for (const int rank : list) bits |= rankBit(rank);
    return bits;
}

// Groups on jacks or better, numbered from the highest rank down.
constexpr std::uint8_t highGroup = 0;
constexpr std::uint8_t lowGroup = 1;

struct Case {
    const char* hand;
    const char* hold;
    HoldKind kind;
};

TEST(HoldKind, EachHoldIsTheKindAPlayerSees) {
    const Case cases[] = {
        {"2s 5h 8d Jc Kh", "DDDDD", {DrawFive}},
        // one suit, ten to ace: the ranks held, penalty cards of the suit and of a straight
        {"Kh Qh Jh 2c 3d", "HHHDD", {RoyalDraw, 3, ranks({13, 12, 11}), 0, 0, 3}},
        {"Kh Qh Jh 2h 9d", "HHHDD", {RoyalDraw, 3, ranks({13, 12, 11}), 0, 0, 3, 0, 0, 1, 1}},
        {"Th Jh 4c 6d 8s", "HHDDD", {RoyalDraw, 2, ranks({10, 11}), 0, 0, 1, 0, 0, 0, 1}},
        {"Ac Kc Qc Jc 5c", "HHHHD", {RoyalDraw, 4, ranks({14, 13, 12, 11}), 0, 0, 4, 0, 0, 1, 0}},
        // straight flush draws: the runs of five they fit, the ace low
        {"9s Js Qs 2c 3d", "HHHDD", {StraightFlushDraw, 3, 0, 0, 0, 2, 2}},
        {"As 2s 3s 9c Kd", "HHHDD", {StraightFlushDraw, 3, 0, 0, 0, 1, 1, 1}},
        {"2h 3h 4h 9c Kd", "HHHDD", {StraightFlushDraw, 3, 0, 0, 0, 0, 2}},
        {"5d 6d 7d 8d Kc", "HHHHD", {StraightFlushDraw, 4, 0, 0, 0, 0, 2}},
        {"5d 6d 8d 4c Kc", "HHHDD", {StraightFlushDraw, 3, 0, 0, 0, 0, 2, 0, 0, 1}},
        // straights of mixed suits
        {"5c 6d 7h 8s Kc", "HHHHD", {StraightDraw, 4, 0, 0, 0, 0, 2}},
        {"Jc Qd Kh As 2c", "HHHHD", {StraightDraw, 4, 0, 0, 0, 4, 1}},
        {"Ac 2d 3h 4s 9c", "HHHHD", {StraightDraw, 4, 0, 0, 0, 1, 1, 1}},
        // flushes that no run can fill
        {"2h 5h 9h Kc Qd", "HHHDD", {FlushDraw, 3}},
        {"2h 5h 9h Kh Qd", "HHHHD", {FlushDraw, 4, 0, 0, 0, 1}},
        // high cards
        {"Ks Qh 5d 7c 2h", "HHDDD", {HighCards, 2, ranks({13, 12}), 0, 0, 2}},
        {"Ks Qh Td 7c 2h", "HHDDD", {HighCards, 2, ranks({13, 12}), 0, 0, 2, 0, 0, 0, 1}},
        {"Kh 5h 7c 8d 2s", "HDDDD", {Single, 1, ranks({13}), 0, 0, 1, 0, 0, 1, 0}},
        {"Jh 5h 7c Td 2s", "HDDDD", {Single, 1, ranks({11}), 0, 0, 1, 0, 0, 1, 2}},
        // made hands and their rank groups
        {"5s 5h 7d Tc Qs", "HHDDD", {Pair, 2, 0, lowGroup}},
        {"Qs 5h 7d Tc Qh", "HDDDH", {Pair, 2, 0, highGroup}},
        {"5s 5h Qd Qc 2s", "HHHHD", {TwoPair, 4, 0, highGroup, lowGroup}},
        {"5s 5h 5d Tc Qs", "HHHDD", {Trips, 3, 0, lowGroup}},
        {"5s 5h 5d Qc Qs", "HHHHH", {FullHouse, 5, 0, lowGroup}},
        {"5s 5h 5d 5c Qs", "HHHHD", {Quads, 4, 0, lowGroup}},
        {"5s 5h 5d 5c Qs", "HHHHH", {QuadsKicker, 5, 0, lowGroup}},
        {"Ts Js Qs Ks As", "HHHHH", {RoyalFlush, 5}},
        {"9s Ts Js Qs Ks", "HHHHH", {StraightFlush, 5}},
        {"2s 7s Js Qs Ks", "HHHHH", {Flush, 5}},
        {"Ac 2s 3d 4s 5s", "HHHHH", {Straight, 5}},
        // what no line names
        {"2c 3d 4h 9s Jc", "HHHDD", {Other, 3}},
        {"5s 5h 5d Tc Qs", "HHHHD", {Other, 4}},
        {"Ts 5h 7d 8c 2h", "HDDDD", {Other, 1}},
        {"Ks 9s 5d 7c 2h", "HHDDD", {Other, 2}},
    };
    const KindRules rules = jacksOrBetterRules();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + c.hold);
        const HoldKind kind = classifyHold(rules, shownHand(c.hand).cards, heldOf(c.hold));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(kindOfKey(kindKey(kind)), kind);
    }
}

TEST(HoldKind, KickersCountWhereThePayTableRaisesFourOfAKindForThem) {
    const KindRules rules = doubleDoubleRules();
    ASSERT_EQ(rules.groupCount, 4);
    const std::uint8_t aces = 0, faces = 1, fivesToTens = 2, twosToFours = 3;
    EXPECT_EQ(rules.groupRanks[aces], ranks({14}));
    EXPECT_EQ(rules.groupRanks[faces], ranks({11, 12, 13}));
    EXPECT_EQ(rules.groupRanks[fivesToTens], ranks({5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(rules.groupRanks[twosToFours], ranks({2, 3, 4}));
    EXPECT_EQ(rules.bonusKickers[aces], ranks({2, 3, 4}));
    EXPECT_EQ(rules.bonusKickers[twosToFours], ranks({14, 2, 3, 4}));
    EXPECT_EQ(rules.bonusKickers[faces], 0);

    const Case cases[] = {
        {"As Ad Ac 2h 9c", "HHHHD", {TripsKicker, 4, 0, aces}},
        {"As Ad Ac 9h 2c", "HHHHD", {Other, 4}},
        {"As Ad 3c 7h 9d", "HHHDD", {PairKicker, 3, 0, aces}},
        {"As Ad 7c 3h 9d", "HHHDD", {Other, 3}},
        {"As Ad Ac Ah 3c", "HHHHH", {QuadsKicker, 5, 0, aces, 1}},
        {"As Ad Ac Ah 9c", "HHHHH", {QuadsKicker, 5, 0, aces, 0}},
        {"3s 3d 3c 3h Ac", "HHHHH", {QuadsKicker, 5, 0, twosToFours, 1}},
        {"3s 3d 3c 3h 2c", "HHHHH", {QuadsKicker, 5, 0, twosToFours, 1}},
        {"Ks Kd 3c 7h 9d", "HHDDD", {Pair, 2, 0, faces}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + c.hold);
        EXPECT_EQ(classifyHold(rules, shownHand(c.hand).cards, heldOf(c.hold)), c.kind);
    }
}

TEST(HoldKind, RanksThatPayAlikeShareAGroup) {
    const auto groupsOf = [](int aces, int jackToKing, int twoToTen) {
        std::array<int, 15> pairPay{};
        std::array<std::array<int, 15>, 15> quadPay{};
        for (int rank = 2; rank <= 14; ++rank) {
            pairPay[rank] = rank >= 11 ? 1 : 0;
            for (int kicker = 2; kicker <= 14; ++kicker) {
                quadPay[rank][kicker] = rank == 14 ? aces : rank >= 11 ? jackToKing : twoToTen;
            }
        }
        return kindRulesFromPays(pairPay, quadPay);
    };
    // Aces and faces: four aces 80, four jacks to kings 40, four twos to tens 25.
    const KindRules facesRules = groupsOf(80, 40, 25);
    EXPECT_EQ(facesRules.groupCount, 3);
    EXPECT_EQ(facesRules.groupOfRank[11], facesRules.groupOfRank[13]);
    EXPECT_NE(facesRules.groupOfRank[14], facesRules.groupOfRank[13]);
    // Every four of a kind alike: the paying pairs and the others.
    EXPECT_EQ(groupsOf(80, 80, 80).groupCount, 2);
    EXPECT_EQ(jacksOrBetterRules(), groupsOf(25, 25, 25));
    EXPECT_EQ(jacksOrBetterRules().lowestHighRank, 11);
}

// The runs of five, counted one by one for every set of up to five ranks.
TEST(HoldKind, RunWindowsAreTheRunsOfFiveThatHoldEveryRank) {
    for (unsigned bits = 0; bits < (1u << 13); ++bits) {
        if (std::popcount(bits) > 5) continue;
        const auto set = static_cast<std::uint16_t>(bits << 2);  // ranks 2..14
        std::uint16_t expected = 0;
        for (int low = 1; low <= 10; ++low) {
            bool all = true;
            for (int rank = 2; rank <= 14; ++rank) {
                if ((set & rankBit(rank)) == 0) continue;
                const int asLow = rank == 14 && low == 1 ? 1 : rank;
                all = all && asLow >= low && asLow <= low + 4;
            }
            if (all) expected |= static_cast<std::uint16_t>(1u << (low - 1));
        }
        ASSERT_EQ(runWindows(set), expected) << bits;
    }
}

TEST(HoldKind, TheHighestCardsStandHighest) {
    const auto height = [](const char* hand, const char* hold) {
        return HandHolds(jacksOrBetterRules(), shownHand(hand).cards).height(heldOf(hold));
    };
    // K Q above K J above Q J, rank by rank from the highest down; the ace above them all.
    EXPECT_GT(height("Kc Qd Jh 3s 5c", "HHDDD"), height("Kc Qd Jh 3s 5c", "HDHDD"));
    EXPECT_GT(height("Kc Qd Jh 3s 5c", "HDHDD"), height("Kc Qd Jh 3s 5c", "DHHDD"));
    EXPECT_GT(height("Ac Qd Jh 3s 5c", "HDDDD"), height("Ac Qd Jh 3s 5c", "DHHDD"));
    // Of two kings, the one with fewer cards of its suit thrown away.
    EXPECT_GT(height("Kc Ks 5s 7d 9h", "HDDDD"), height("Kc Ks 5s 7d 9h", "DHDDD"));
    EXPECT_EQ(height("Kc Ks 5d 7d 9h", "HDDDD"), height("Kc Ks 5d 7d 9h", "DHDDD"));
}

}  // namespace
}  // namespace dw::test
