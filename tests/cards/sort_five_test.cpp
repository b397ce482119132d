#include "cards/sort_five.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace dw::test {
namespace {

// A comparator network sorts every input once it sorts every input of zeros and ones; this
// goes further and tries every sequence of five numbers from five values, repeats included.
TEST(SortFive, SortsEverySequenceOfFiveValues) {
    int wrong = 0;
    for (int code = 0; code < 5 * 5 * 5 * 5 * 5; ++code) {
        std::array<int, 5> x{};
        for (int i = 0, rest = code; i < 5; ++i, rest /= 5) x[i] = rest % 5 - 2;
        std::array<int, 5> expected = x;
        std::sort(expected.begin(), expected.end());
        sortFive(x);
        if (x != expected) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace dw::test
