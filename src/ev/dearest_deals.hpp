#pragma once
// The few deals that cost most, kept while every deal is analysed on several threads: each
// deal with its number in the analysis, so that deals of the same cost keep one order
// whichever thread found them.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace dw {

template <typename Deal>  // has a member lost
using NumberedDeals = std::vector<std::pair<Deal, std::size_t>>;

// The count dearest, dearest first; of equal cost the one numbered first.
template <typename Deal>
void keepDearest(NumberedDeals<Deal>& deals, int count) {
    std::sort(deals.begin(), deals.end(), [](const auto& x, const auto& y) {
        return x.first.lost != y.first.lost ? x.first.lost > y.first.lost : x.second < y.second;
    });
    if (deals.size() > static_cast<std::size_t>(count)) deals.resize(static_cast<std::size_t>(count));
}

}  // namespace dw
