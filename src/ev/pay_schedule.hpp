#pragma once
// What each final hand pays per coin bet. The exact analysis works on these nine paying
// lines and one line for every losing hand: a low pair pays nothing on a jacks-or-better
// machine, so it is counted with the other losers.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/hand_category.hpp"

namespace dw {

// In the order a pay list is written: royal flush down to high pair, then the losers.
enum class PayLine {
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    HighPair,
    Loser,
};

constexpr int payLineCount = 10;
constexpr int payingLineCount = 9;

// Pays above this would let the whole-game sums (about 2e13 weighted draws) leave 64 bits.
constexpr int maxPayPerCoin = 100000;

struct PaySchedule {
    std::array<int, payingLineCount> perCoin{};  // indexed by PayLine, losers excluded
    int pay(PayLine line) const {
        return line == PayLine::Loser ? 0 : perCoin[static_cast<std::size_t>(line)];
    }
    bool operator==(const PaySchedule&) const = default;
};

// The machine's own schedule, read from the game's pay table.
PaySchedule defaultPaySchedule();

// Reads "800,50,25,9,6,4,3,2,1": nine whole numbers 0..maxPayPerCoin separated by commas,
// nothing else. On failure returns nothing and puts a one-line reason in error.
std::optional<PaySchedule> parsePaySchedule(std::string_view text, std::string& error);

std::string payScheduleText(const PaySchedule& schedule);

PayLine payLineOf(HandCategory category);

// "royal flush", "straight flush", ..., "high pair", "nothing (low pair included)".
std::string_view payLineName(PayLine line);

}  // namespace dw
