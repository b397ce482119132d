#pragma once
// Five numbers into ascending order by nine compare-and-swaps, without a branch: sorting a
// hand is in the innermost loops of the chart and of the exact analysis, where the branches
// of a sort that stops early are mispredicted on every other hand.
#include <array>
#include <cstdint>

namespace dw {

inline void sortFive(std::array<int, 5>& x) {
    // The swap as arithmetic on the difference: with std::min and std::max the compiler
    // tested and jumped for some of the pairs, a jump mispredicted on every other hand.
    // The difference in 64 bits, where no two ints overflow it; its sign shifted down is the mask.
    const auto inOrder = [](int& low, int& high) {
        const std::int64_t difference = static_cast<std::int64_t>(high) - low;
        const std::int64_t swapBy = difference & (difference >> 63);  // the difference when high < low, else 0
        low = static_cast<int>(low + swapBy);
        high = static_cast<int>(high - swapBy);
    };
    inOrder(x[0], x[1]);
    inOrder(x[3], x[4]);
    inOrder(x[2], x[4]);
    inOrder(x[2], x[3]);
    inOrder(x[0], x[3]);
    inOrder(x[0], x[2]);
    inOrder(x[1], x[4]);
    inOrder(x[1], x[3]);
    inOrder(x[1], x[2]);
}

}  // namespace dw
