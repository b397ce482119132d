#pragma once
// The 2,598,960 deals fall into 134,459 classes that differ only by a renaming of the suits;
// every deal of a class has the same values for the same holds, so the whole game is
// analysed once per class and weighted by the class size.
#include <vector>

#include "ev/hold_values.hpp"

namespace dw {

struct DealClass {
    DealtCards cards{};  // one deal of the class, cards in ascending order
    int weight = 0;      // how many deals the class stands for: 4, 6, 12 or 24
};

// In a fixed order, so the analysis is the same on every run.
std::vector<DealClass> suitDistinctDeals();

}  // namespace dw
