#pragma once
// Five numbers into ascending order by nine compare-and-swaps, without a branch: sorting a
// hand is in the innermost loops of the chart and of the exact analysis, where the branches
// of a sort that stops early are mispredicted on every other hand.
#include <algorithm>
#include <array>

namespace dw {

inline void sortFive(std::array<int, 5>& x) {
    const auto inOrder = [](int& low, int& high) {
        const int smaller = std::min(low, high);
        high = std::max(low, high);
        low = smaller;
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
