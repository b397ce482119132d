#pragma once
#include <array>

#include "cards/hand_category.hpp"

namespace dw {

// Eleven counts in the order of the Game History screen: royal flush, straight flush,
// four of a kind, full house, flush, straight, three of a kind, two pair, high pair,
// low pair, nothing. Exactly one grows per scored hand.
struct GameHistory {
    std::array<int, 11> counts{};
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
