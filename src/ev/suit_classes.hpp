#pragma once
// The 2,598,960 deals fall into 134,459 classes that differ only by a renaming of the suits;
// every deal of a class has the same values for the same holds, so the whole game is
// analysed once per class and weighted by the class size. The joker has no suit: the
// 2,869,685 deals of its deck are the 134,459 classes without it and the 16,432 classes of
// four cards with the joker beside them.
#include <vector>

#include "cards/machine.hpp"
#include "ev/hold_values.hpp"

namespace dw {

struct DealClass {
    DealtCards cards{};  // one deal of the class, cards in ascending order (the joker last)
    int weight = 0;      // how many deals the class stands for: 4, 6, 12 or 24
};

// Of the 52-card deck, in a fixed order, so the analysis is the same on every run.
std::vector<DealClass> suitDistinctDeals();

// Of the machine's deck: those of the 52 cards, then, with the joker, those with it.
std::vector<DealClass> suitDistinctDeals(const Machine& machine);

}  // namespace dw
