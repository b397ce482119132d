#pragma once
// Counting sets of cards: C(n, k) for the numbering of sets (a set of k numbers
// c1 < c2 < ... < ck gets the index C(c1,1) + C(c2,2) + ... + C(ck,k), the combinatorial
// number system, so every set of one size has a slot of its own in a flat table), and the
// weights that put every hold's draws over one common denominator.
#include <array>
#include <cstdint>
#include <numeric>

namespace dw {

constexpr int deckSize = 52;     // the deck without the joker
constexpr int maxDeckSize = 53;  // joker poker's, with it

// A plain array inside: choose() sits in the innermost loops, and an unoptimised build
// would otherwise make two calls to std::array's operator[] per lookup.
struct ChooseTable {
    std::uint32_t at[maxDeckSize + 1][6] = {};
};

constexpr ChooseTable makeChooseTable() {
    ChooseTable table;
    for (int n = 0; n <= maxDeckSize; ++n) {
        table.at[n][0] = 1;
        for (int k = 1; k <= 5; ++k) table.at[n][k] = n == 0 ? 0 : table.at[n - 1][k - 1] + table.at[n - 1][k];
    }
    return table;
}

inline constexpr ChooseTable chooseTable = makeChooseTable();

// C(n, k) for 0 <= n <= 53 and 0 <= k <= 5; 0 when k > n.
constexpr std::uint32_t choose(int n, int k) { return chooseTable.at[n][k]; }

// A hand dealt from a deck leaves its other cards unseen; a draw of k of them can happen in
// C(unseen, k) ways. Every such count divides their least common multiple, so each hand's
// draws can be weighted to one common denominator, the same for every hold and every deal.
struct DrawScale {
    int unseen = 0;
    std::int64_t denominator = 1;        // lcm of C(unseen, 0..5)
    std::array<std::int64_t, 6> weight{};  // what one draw of a hold with k discards weighs over it

    constexpr std::int64_t draws(int discards) const { return choose(unseen, discards); }
};

constexpr DrawScale makeDrawScale(int unseen) {
    DrawScale scale;
    scale.unseen = unseen;
    for (int k = 0; k <= 5; ++k) scale.denominator = std::lcm(scale.denominator, std::int64_t{choose(unseen, k)});
    for (int k = 0; k <= 5; ++k) scale.weight[static_cast<std::size_t>(k)] = scale.denominator / choose(unseen, k);
    return scale;
}

inline constexpr DrawScale fullDeckDraws = makeDrawScale(deckSize - 5);
inline constexpr DrawScale jokerDeckDraws = makeDrawScale(maxDeckSize - 5);

// The draws of a hand dealt from a deck of this many cards (52 or 53).
constexpr const DrawScale& drawScaleOf(int cardsInDeck) {
    return cardsInDeck == maxDeckSize ? jokerDeckDraws : fullDeckDraws;
}

// The 52-card deck's, which the trainer's own machine deals from.
constexpr std::int64_t drawDenominator = fullDeckDraws.denominator;
static_assert(drawDenominator == 7669695 && jokerDeckDraws.denominator == 8561520);

constexpr std::int64_t drawCount(int discards) { return fullDeckDraws.draws(discards); }
constexpr std::int64_t drawWeight(int discards) { return fullDeckDraws.weight[static_cast<std::size_t>(discards)]; }

}  // namespace dw
