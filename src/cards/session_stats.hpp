#pragma once
#include <array>

#include "cards/hand_category.hpp"
#include "cards/result_rows.hpp"

namespace dw {

// A count for each result row of the machine (see result_rows.hpp), in the order of the Game
// History screen; exactly one grows per scored hand. On the trainer's own machine they are the
// eleven of its categories: royal flush, straight flush, four of a kind, full house, flush,
// straight, three of a kind, two pair, high pair, low pair, nothing.
struct GameHistory {
    std::array<int, maxResultRows> counts{};
    int& count(int row) { return counts[static_cast<std::size_t>(row)]; }
    int count(int row) const { return counts[static_cast<std::size_t>(row)]; }
    // The trainer's own machine's counts by category.
    int& count(HandCategory category);
    int count(HandCategory category) const;
    int total() const;
    bool operator==(const GameHistory&) const = default;
};

struct SessionStats {
    int handsPlayed = 0;
    int coinsWon = 0;  // may go negative
    int mistakes = 0;
    GameHistory history;
    bool operator==(const SessionStats&) const = default;
};

inline void resetStats(SessionStats& stats) { stats = SessionStats{}; }

}  // namespace dw
