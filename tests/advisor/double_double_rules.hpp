#pragma once
// What double double bonus pays by rank and kicker, for tests of the kinds that depend on them:
// four aces 160, with a 2, 3 or 4 beside them 400; four 2s to 4s 80, with an ace, 2, 3 or 4
// 160; four 5s to kings 50; pairs of jacks or better 1.
#include "advisor/hold_kind.hpp"

namespace dw::test {

inline KindRules doubleDoubleRules() {
    std::array<int, 15> pairPay{};
    std::array<std::array<int, 15>, 15> quadPay{};
    for (int rank = 2; rank <= 14; ++rank) {
        pairPay[rank] = rank >= 11 ? 1 : 0;
        for (int kicker = 2; kicker <= 14; ++kicker) {
            const bool lowKicker = kicker <= 4;
            quadPay[rank][kicker] = rank == 14 ? (lowKicker ? 400 : 160)
                                    : rank <= 4 ? (lowKicker || kicker == 14 ? 160 : 80)
                                                : 50;
        }
    }
    return kindRulesFromPays(pairPay, quadPay);
}

}  // namespace dw::test
