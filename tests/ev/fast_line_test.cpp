/*
 * Holds fastPayLine to the game's own classifier. The first test walks every hand as ascending
 * card indexes in parallel tasks and compares both answers; since it passes sorted cards only, the
 * second test feeds a few hands in scrambled order. fastPayLine takes cards as 0 to 51 while the
 * card helpers count from 1, so both tests shift by one.
 */
#include "ev/fast_line.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cards/hand_category.hpp"
#include "cards/shown_hand.hpp"
#include "ev/parallel_for.hpp"

namespace dw::test {
namespace {

// The quick classification must agree with the game's own on every one of the 2,598,960
// hands: one disagreement would shift every figure built on it.
TEST(FastPayLine, AgreesWithTheGameOnEveryHand) {
    // Each task owns the hands whose highest index is e = task + 4, so 48 tasks cover e from 4 to
    // 51 and the loops below meet every set of five once. The shares are uneven: task 0 has one
    // hand, task 47 has C(51,4) = 249900.
    constexpr int tasks = 48;
    std::array<long long, tasks> disagreements{};
    std::array<std::string, tasks> firstDisagreement{};
    parallelFor(0, tasks, [&](int task) {
        const int e = task + 4;
        for (int d = 3; d < e; ++d) {
            for (int c = 2; c < d; ++c) {
                for (int b = 1; b < c; ++b) {
                    for (int a = 0; a < b; ++a) {
                        const int five[5] = {a, b, c, d, e};
                        FiveValues values{};
                        FiveSuits suits{};
                        for (int i = 0; i < 5; ++i) {
                            values[i] = cardValue(five[i] + 1);
                            suits[i] = cardSuit(five[i] + 1);
                        }
                        if (fastPayLine(five) == payLineOf(classifyHand(values, suits))) continue;
                        // Each task writes only to its own slot, so the arrays need no lock. The
                        // text is built for a task's first disagreement alone.
                        if (disagreements[task]++ == 0) {
                            for (const int card : five) firstDisagreement[task] += cardText(card + 1) + " ";
                        }
                    }
                }
            }
        }
    });
    for (int task = 0; task < tasks; ++task) {
        EXPECT_EQ(disagreements[task], 0) << "first: " << firstDisagreement[task];
    }
}

TEST(FastPayLine, SameHandsInAnyOrder) {
    struct Case {
        const char* hand;
        PayLine want;
    };
    using enum PayLine;
    const Case cases[] = {
        {"Ac 2d 3h 4s 5c", Straight},  {"Th Ad Js Qc Kc", Straight},       {"Qd Kc Ah 2s 3d", Loser},
        {"Kh Ah Qh Jh Th", RoyalFlush}, {"5c 4c 3c 2c Ac", StraightFlush}, {"Tc Ts 2d 5h 8c", Loser},
        {"Jc 3s Jd 5h 8c", HighPair},  {"2c 5d Kh Ks Kc", ThreeOfAKind},   {"3d Kc Ks Kh Kd", FourOfAKind},
        {"As Ah Kd Kc Ks", FullHouse}, {"Ac Ad 5s 5h 9c", TwoPair},        {"Qd Kd Ad 2d 3d", Flush},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const auto hand = shownHand(c.hand);
        int five[5] = {};
        for (int i = 0; i < 5; ++i) five[i] = hand.cards[i] - 1;
        EXPECT_EQ(fastPayLine(five), c.want);
    }
}

}  // namespace
}  // namespace dw::test
