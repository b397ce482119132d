#pragma once
// Counting sets of cards: C(n, k) for the numbering of sets (a set of k numbers
// c1 < c2 < ... < ck gets the index C(c1,1) + C(c2,2) + ... + C(ck,k), the combinatorial
// number system, so every set of one size has a slot of its own in a flat table), and the
// weights that put every hold's draws over one common denominator.
#include <array>
#include <cstdint>

namespace dw {

constexpr int deckSize = 52;

// A plain array inside: choose() sits in the innermost loops, and an unoptimised build
// would otherwise make two calls to std::array's operator[] per lookup.
struct ChooseTable {
    std::uint32_t at[deckSize + 1][6] = {};
};

constexpr ChooseTable makeChooseTable() {
    ChooseTable table;
    for (int n = 0; n <= deckSize; ++n) {
        table.at[n][0] = 1;
        for (int k = 1; k <= 5; ++k) table.at[n][k] = n == 0 ? 0 : table.at[n - 1][k - 1] + table.at[n - 1][k];
    }
    return table;
}

inline constexpr ChooseTable chooseTable = makeChooseTable();

// C(n, k) for 0 <= n <= 52 and 0 <= k <= 5; 0 when k > n.
constexpr std::uint32_t choose(int n, int k) { return chooseTable.at[n][k]; }

// A dealt hand leaves 47 cards; a draw of k of them can happen in C(47, k) ways. Every such
// count divides this one, so each hand's draws can be weighted to one common denominator.
constexpr std::int64_t drawDenominator = 7669695;  // lcm of C(47, 0..5)
static_assert(drawDenominator % 1533939 == 0 && drawDenominator % 178365 == 0 &&
              drawDenominator % 16215 == 0 && drawDenominator % 1081 == 0 && drawDenominator % 47 == 0);

constexpr std::int64_t drawCount(int discards) { return choose(deckSize - 5, discards); }

// What one draw of a hold with this many discards weighs over drawDenominator.
constexpr std::int64_t drawWeight(int discards) {
    constexpr std::int64_t weights[6] = {
        drawDenominator / drawCount(0), drawDenominator / drawCount(1), drawDenominator / drawCount(2),
        drawDenominator / drawCount(3), drawDenominator / drawCount(4), drawDenominator / drawCount(5),
    };
    return weights[discards];
}

}  // namespace dw
