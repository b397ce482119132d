#include "ev/suit_classes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <unordered_map>

#include "ev/parallel_for.hpp"

namespace dw::test {
namespace {

// A name for a deal that every renaming of its suits shares: the four sets of values, one
// per suit, sorted.
std::uint64_t renamingKey(const DealtCards& cards) {
    std::array<std::uint64_t, 4> masks{};
    for (const Card card : cards) masks[cardSuit(card) - 1] |= std::uint64_t{1} << (cardValue(card) - 1);
    std::sort(masks.begin(), masks.end());
    return masks[0] | masks[1] << 13 | masks[2] << 26 | masks[3] << 39;
}

// Every one of the 2,598,960 deals must fall in exactly one class, and each class must weigh
// as many deals as fall in it: otherwise the whole game is weighted wrong.
TEST(SuitClasses, EveryDealFallsInOneClassOfItsWeight) {
    const std::vector<DealClass> classes = suitDistinctDeals();
    ASSERT_EQ(classes.size(), 134459U);
    std::unordered_map<std::uint64_t, std::size_t> classOf;
    for (std::size_t n = 0; n < classes.size(); ++n) {
        const DealtCards& cards = classes[n].cards;
        EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end()));
        EXPECT_TRUE(std::adjacent_find(cards.begin(), cards.end()) == cards.end());
        EXPECT_TRUE(classOf.emplace(renamingKey(cards), n).second) << "two classes for one deal";
    }
    std::vector<std::atomic<int>> dealsIn(classes.size());
    std::atomic<long long> lost{0};
    parallelFor(0, 48, [&](int task) {
        const int e = task + 4;
        for (int d = 3; d < e; ++d) {
            for (int c = 2; c < d; ++c) {
                for (int b = 1; b < c; ++b) {
                    for (int a = 0; a < b; ++a) {
                        const auto found = classOf.find(renamingKey({a + 1, b + 1, c + 1, d + 1, e + 1}));
                        if (found == classOf.end()) {
                            ++lost;
                        } else {
                            ++dealsIn[found->second];
                        }
                    }
                }
            }
        }
    });
    EXPECT_EQ(lost.load(), 0) << "deals in no class";
    long long misweighted = 0;
    for (std::size_t n = 0; n < classes.size(); ++n) misweighted += dealsIn[n].load() != classes[n].weight;
    EXPECT_EQ(misweighted, 0);
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

// The joker has no suit: with it the 2,869,685 deals of the 53-card deck are the classes of
// five cards and those of four cards beside the joker, each weighing the deals it stands for.
TEST(SuitClasses, TheJokersDeckFallsInClassesOfItsDealsToo) {
    Machine joker;
    joker.wild = WildCards::Joker;
    const std::vector<DealClass> classes = suitDistinctDeals(joker);
    std::unordered_map<std::uint64_t, std::size_t> classOf;
    long long weights = 0;
    for (std::size_t n = 0; n < classes.size(); ++n) {
        const DealtCards& cards = classes[n].cards;
        EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end()));
        const bool withJoker = cards[4] == jokerCard;
        std::uint64_t key = renamingKey(withJoker ? DealtCards{cards[0], cards[1], cards[2], cards[3], cards[3]} : cards);
        if (withJoker) key |= std::uint64_t{1} << 63;
        EXPECT_TRUE(classOf.emplace(key, n).second) << "two classes for one deal";
        weights += classes[n].weight;
    }
    EXPECT_EQ(classes.size(), 134459U + 16432U);
    EXPECT_EQ(weights, 2869685);
    // Every deal with the joker in one class of its weight.
    std::vector<int> dealsIn(classes.size());
    for (int d = 4; d <= 52; ++d) {
        for (int c = 3; c < d; ++c) {
            for (int b = 2; b < c; ++b) {
                for (int a = 1; a < b; ++a) {
                    const auto found = classOf.find(renamingKey({a, b, c, d, d}) | std::uint64_t{1} << 63);
                    ASSERT_NE(found, classOf.end());
                    ++dealsIn[found->second];
                }
            }
        }
    }
    long long misweighted = 0;
    for (std::size_t n = 134459; n < classes.size(); ++n) misweighted += dealsIn[n] != classes[n].weight;
    EXPECT_EQ(misweighted, 0);
}

}  // namespace
}  // namespace dw::test
