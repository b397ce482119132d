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
