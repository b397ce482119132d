// Every one of the 2,598,960 deals, each in its card-number order and in two reorderings,
// plus all 120 orders of a spread sample of deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "advisor/chart.hpp"
#include "cards/hand_category.hpp"
#include "cards/shown_hand.hpp"

namespace dw::test {
namespace {

using Cards = std::array<Card, 5>;
using Order = std::array<int, 5>;

// Packs the held cards into bits, bit c for card c, so holds from different orders of one deal
// compare with a plain ==. A mask entry of 0 means held: cards 1 2 3 4 5 with mask 0 1 1 1 0 give
// bits 1 and 5, which is 34.
std::uint64_t heldCards(const Cards& cards, const HoldMask& mask) {
    std::uint64_t held = 0;
    for (int i = 0; i < 5; ++i) {
        if (mask[i] == 0) held |= std::uint64_t{1} << cards[i];
    }
    return held;
}

// Position i receives the card at order[i], so {2, 0, 4, 1, 3} puts the third card first. The
// order has to be a permutation, as a repeated index would put one card in the hand twice.
Cards reordered(const Cards& cards, const Order& order) {
    Cards out{};
    for (int i = 0; i < 5; ++i) out[i] = cards[order[i]];
    return out;
}

// Positions are kept, so correctPlay[i] in the result speaks of cards[i]; heldCards relies on
// that.
Advice advise(const Cards& cards) {
    FiveValues values{};
    FiveSuits suits{};
    for (int i = 0; i < 5; ++i) {
        values[i] = cardValue(cards[i]);
        suits[i] = cardSuit(cards[i]);
    }
    return adviseHand(values, suits);
}

std::string text(const Cards& cards) {
    std::string out;
    for (Card c : cards) out += cardText(c) + " ";
    return out;
}

int tensIn(const Cards& cards) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](Card c) { return cardValue(c) == 10; }));
}

// Uses the same bit layout as heldCards, which lets compare() set it against the difference of two
// holds.
std::uint64_t tensMask(const Cards& cards) {
    std::uint64_t m = 0;
    for (Card c : cards) {
        if (cardValue(c) == 10) m |= std::uint64_t{1} << c;
    }
    return m;
}

// Collects what the loop finds without paying for a gtest assertion per deal.
struct Findings {
    std::set<int> rowsSeen;
    std::set<int> orderDependentRows;
    std::vector<std::string> faults;
    // Counts differing comparisons, so one deal adds to it once for each order that changes its
    // hold.
    long long orderDependentDeals = 0;

    void fault(const std::string& what, const Cards& cards) {
        // Twenty samples are enough to fail the test and show a pattern; a broken row could
        // otherwise pile up millions of strings.
        if (faults.size() < 20) faults.push_back(what + ": " + text(cards));
    }

    // The same five cards in another order: the row must not change, and the held cards
    // only where the row holds the ten shown first of two.
    void compare(const Cards& base, const Advice& baseAdvice, const Cards& other) {
        const Advice advice = advise(other);
        if (advice.row != baseAdvice.row) {
            fault("row " + std::to_string(baseAdvice.row) + " became " + std::to_string(advice.row), other);
            // Another row brings its own hold, so comparing holds as well would only report the
            // same fault again.
            return;
        }
        const std::uint64_t a = heldCards(base, baseAdvice.correctPlay);
        const std::uint64_t b = heldCards(other, advice.correctPlay);
        if (a == b) return;
        // Noted even when the difference is the permitted one, because the test checks the exact
        // set of such rows at the end.
        orderDependentRows.insert(advice.row);
        ++orderDependentDeals;
        // The XOR leaves the cards held in one order but not the other. If one order holds the ten
        // of suit 1 and the other that of suit 2, it is bits 10 and 23, exactly the two tens; a
        // further differing card or a count of tens other than two is a fault.
        if (tensIn(base) != 2 || (a ^ b) != tensMask(base)) {
            fault("held cards depend on order beyond the choice of a ten", other);
        }
    }

    void check(const Cards& cards, const Advice& advice) {
        if (advice.row < 1 || advice.row > 73) {
            fault("no row decided", cards);
            return;
        }
        rowsSeen.insert(advice.row);
        for (int entry : advice.correctPlay) {
            if (entry != 0 && entry != 1) fault("mask entry not 0 or 1", cards);
        }
        // What the rows' order implies about the hands that reach them.
        const HandAnalysis& a = advice.analysis;
        if (a.flushCount >= 4 && advice.row > 37) fault("four or five suited passed row 37", cards);
        if (a.pairCount >= 1 && advice.row > 39) fault("a pair passed row 39", cards);
        FiveValues values{};
        FiveSuits suits{};
        for (int i = 0; i < 5; ++i) {
            values[i] = cardValue(cards[i]);
            suits[i] = cardSuit(cards[i]);
        }
        using enum HandCategory;
        // The category comes from the cards alone, not from the advice, so it can contradict the
        // row.
        const HandCategory category = classifyHand(values, suits);
        const int r = advice.row;
        bool consistent = true;
        switch (category) {
            case RoyalFlush: consistent = r == 1; break;
            case StraightFlush: consistent = r == 2; break;
            case FullHouse: consistent = r == 3; break;
            case FourOfAKind: consistent = r == 4; break;
            case ThreeOfAKind: consistent = r == 5; break;
            case TwoPair: consistent = r == 6; break;
            // Four to a royal flush inside a made flush stops at rows 10 to 12, and a flush kept
            // whole at 13.
            case Flush: consistent = r >= 10 && r <= 13; break;
            // A made straight is row 14 unless four of its cards are to a royal flush: Tc Jc Qc Kc
            // Ad is decided by row 7.
            case Straight: consistent = r == 7 || r == 8 || r == 9 || r == 14; break;
            // Only an upper bound, since a better draw may decide first: Js Jh Qs Ks As goes to
            // row 8, while a high pair held as such is row 22.
            case HighPair: consistent = r <= 22; break;
            case LowPair: consistent = r <= 39; break;
            case Nothing: consistent = r >= 7; break;
        }
        if (!consistent) fault(std::string(categoryName(category)) + " decided by row " + std::to_string(r), cards);
    }
};

TEST(AdviseHandExhaustive, EveryDealIsDecidedAndOnlyTheTenChoiceDependsOnOrder) {
    // Reversal flips the order of every pair of cards; the second order moves every card.
    constexpr Order reversed{4, 3, 2, 1, 0};
    constexpr Order shuffled{2, 0, 4, 1, 3};
    // Deals 0, 101, 202 and so on get all their orders, 25,733 deals spread over the whole
    // enumeration.
    constexpr long long sampleEvery = 101;

    Findings found;
    long long deals = 0;
    Cards cards{};
    // Each card starts above the one before it, so every set of five comes up once, in ascending
    // order. The upper limits leave room for the cards still to be chosen.
    for (cards[0] = 1; cards[0] <= 48; ++cards[0])
        for (cards[1] = cards[0] + 1; cards[1] <= 49; ++cards[1])
            for (cards[2] = cards[1] + 1; cards[2] <= 50; ++cards[2])
                for (cards[3] = cards[2] + 1; cards[3] <= 51; ++cards[3])
                    for (cards[4] = cards[3] + 1; cards[4] <= 52; ++cards[4]) {
                        const Advice advice = advise(cards);
                        found.check(cards, advice);
                        found.compare(cards, advice, reordered(cards, reversed));
                        found.compare(cards, advice, reordered(cards, shuffled));
                        if (deals % sampleEvery == 0) {
                            // Starting from the sorted order makes next_permutation pass through
                            // the other 119 before it returns false. The sorted order itself is
                            // the base deal and needs no comparison.
                            Order order{0, 1, 2, 3, 4};
                            while (std::next_permutation(order.begin(), order.end())) {
                                found.compare(cards, advice, reordered(cards, order));
                            }
                        }
                        ++deals;
                    }

    EXPECT_EQ(deals, 2598960);
    std::ostringstream faults;
    for (const std::string& f : found.faults) faults << f << "\n";
    EXPECT_TRUE(found.faults.empty()) << faults.str();

    std::set<int> allRows;
    for (int r = 1; r <= 73; ++r) allRows.insert(r);
    EXPECT_EQ(found.rowsSeen, allRows);
    // An exact match: it also fails if row 38 stops depending on the order.
    EXPECT_EQ(found.orderDependentRows, std::set<int>{38});
    EXPECT_GT(found.orderDependentDeals, 0);
}

// Two tens with K, Q, J and no three cards of a suit: in every shown order the ten further
// left is held, and the other ten is allowed.
TEST(AdviseHandExhaustive, TwoTensWithKingQueenJackHoldTheTenShownFirst) {
    int hands = 0;
    // ten2 starts above ten1, so each pair of tens is taken once: 6 pairs times 64 suits for J, Q
    // and K make 384 candidates.
    for (int ten1 = 1; ten1 <= 4; ++ten1)
        for (int ten2 = ten1 + 1; ten2 <= 4; ++ten2)
            for (int jack = 1; jack <= 4; ++jack)
                for (int queen = 1; queen <= 4; ++queen)
                    for (int king = 1; king <= 4; ++king) {
                        const Cards cards{makeCard(ten1, 10), makeCard(ten2, 10), makeCard(jack, 11),
                                          makeCard(queen, 12), makeCard(king, 13)};
                        const Advice first = advise(cards);
                        if (first.analysis.flushCount != 0) continue;  // a royal draw decides
                        ++hands;
                        Order order{0, 1, 2, 3, 4};
                        // The body runs before the first step, so the starting order is tested
                        // too, 120 in all.
                        do {
                            const Cards shown = reordered(cards, order);
                            SCOPED_TRACE(text(shown));
                            const Advice advice = advise(shown);
                            ASSERT_EQ(advice.row, 38);
                            ASSERT_TRUE(advice.tenAllowance);
                            bool tenSeen = false;
                            for (int i = 0; i < 5; ++i) {
                                const bool isTen = cardValue(shown[i]) == 10;
                                // Jd Qs Tc Kh Ts must give 0 0 0 0 1. tenSeen is updated only
                                // after this, or the first ten would count as the second.
                                const int want = isTen && tenSeen ? 1 : 0;
                                ASSERT_EQ(advice.correctPlay[i], want) << "position " << i + 1;
                                tenSeen = tenSeen || isTen;
                            }
                        } while (std::next_permutation(order.begin(), order.end()));
                    }
    // Guards against a pass in which nearly every candidate was skipped.
    EXPECT_GT(hands, 100);
}

}  // namespace
}  // namespace dw::test
