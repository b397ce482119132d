#include "ev/suit_classes.hpp"

#include <array>
#include <bit>

namespace dw {

namespace {

constexpr int valueCount = 13;
constexpr int suitCount = 4;

// A deal is the set of values in each suit. Renaming suits reorders those four sets, so a
// class is named by the four sets in a canonical order: more cards first, then the larger
// bit pattern first.
struct Enumerator {
    std::array<std::vector<int>, 6> masksBySize;  // descending bit patterns of each size
    std::array<int, suitCount> sizes{};
    std::array<int, suitCount> masks{};
    std::vector<DealClass>* out = nullptr;
    bool withJoker = false;  // four cards of the suits, the joker the fifth

    Enumerator() {
        for (int mask = (1 << valueCount) - 1; mask >= 0; --mask) {
            const int size = std::popcount(static_cast<unsigned>(mask));
            if (size <= 5) masksBySize[size].push_back(mask);
        }
    }

    void emit() {
        DealClass deal;
        int n = 0;
        // Suit-major card numbers: suit by suit, values ascending, is ascending order. Only the
        // set bits are visited: this runs once per class.
        for (int suit = 0; suit < suitCount; ++suit) {
            for (unsigned values = static_cast<unsigned>(masks[suit]); values != 0; values &= values - 1) {
                deal.cards[n++] = makeCard(suit + 1, std::countr_zero(values) + 1);
            }
        }
        if (withJoker) deal.cards[n++] = jokerCard;
        // The class holds 24 renamings of the suits, fewer when suits with equal sets swap.
        int symmetries = 1;
        int run = 1;
        for (int suit = 1; suit < suitCount; ++suit) {
            run = masks[suit] == masks[suit - 1] ? run + 1 : 1;
            symmetries *= run;
        }
        deal.weight = 24 / symmetries;
        out->push_back(deal);
    }

    void place(int suit) {
        if (suit == suitCount) {
            emit();
            return;
        }
        for (const int mask : masksBySize[sizes[suit]]) {
            if (suit > 0 && sizes[suit] == sizes[suit - 1] && mask > masks[suit - 1]) continue;
            masks[suit] = mask;
            place(suit + 1);
        }
    }

    // Suit sizes in non-increasing order that add up to the cards left.
    void split(int suit, int left, int largest) {
        if (suit == suitCount) {
            if (left == 0) place(0);
            return;
        }
        for (int size = std::min(left, largest); size >= 0; --size) {
            sizes[suit] = size;
            split(suit + 1, left - size, size);
        }
    }
};

}  // namespace

std::vector<DealClass> suitDistinctDeals() { return suitDistinctDeals(Machine{}); }

std::vector<DealClass> suitDistinctDeals(const Machine& machine) {
    const bool joker = machine.wild == WildCards::Joker;
    std::vector<DealClass> deals;
    deals.reserve(joker ? 134459 + 16432 : 134459);
    Enumerator enumerator;
    enumerator.out = &deals;
    enumerator.split(0, 5, 5);
    if (joker) {
        enumerator.withJoker = true;
        enumerator.split(0, 4, 4);
    }
    return deals;
}

}  // namespace dw
