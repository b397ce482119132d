#include "cards/session_stats.hpp"

#include <array>
#include <numeric>

namespace dw {

namespace {

// Where each category (in the classification's order) sits on the Game History screen.
constexpr std::array<int, 11> screenIndex{
    0,   // RoyalFlush
    1,   // StraightFlush
    3,   // FullHouse
    2,   // FourOfAKind
    4,   // Flush
    5,   // Straight
    6,   // ThreeOfAKind
    7,   // TwoPair
    8,   // HighPair
    9,   // LowPair
    10,  // Nothing
};

std::size_t indexOf(HandCategory category) {
    return static_cast<std::size_t>(screenIndex[static_cast<std::size_t>(category)]);
}

}  // namespace

int& GameHistory::count(HandCategory category) { return counts[indexOf(category)]; }

int GameHistory::count(HandCategory category) const { return counts[indexOf(category)]; }

int GameHistory::total() const { return std::accumulate(counts.begin(), counts.end(), 0); }

}  // namespace dw
