#pragma once
// What each final hand pays per coin bet, line by line of a machine (see cards/machine.hpp):
// the machine's own pays, or any others given in its order of lines. The last line of a
// machine pays nothing; on a jacks-or-better machine a low pair is counted with the other
// losers there.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/hand_category.hpp"
#include "cards/machine.hpp"

namespace dw {

// The lines of the jacks-or-better machines, 9/6 and 8/5, in the order a pay list is written:
// royal flush down to high pair, then the losers.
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

// Pays above this would let the whole-game sums (about 2.5e13 weighted draws with the
// joker's deck) leave 64 bits.
constexpr int maxPayPerCoin = 100000;

struct PaySchedule {
    std::array<int, maxPayLines> perCoin{};  // by line; 0 for the line that pays nothing and past the last
    int payingLines = payingLineCount;       // the machine's lines less the one that pays nothing
    int pay(int line) const { return perCoin[static_cast<std::size_t>(line)]; }
    int pay(PayLine line) const { return pay(static_cast<int>(line)); }
    bool operator==(const PaySchedule&) const = default;
};

// The trainer's machine's schedule, read from the game's pay table.
PaySchedule defaultPaySchedule();

// What the machine pays as published.
PaySchedule paysOf(const Machine& machine);

// Reads "800,50,25,9,6,4,3,2,1": one whole number 0..maxPayPerCoin for each paying line of
// the machine, in its order, separated by commas and nothing else. On failure returns nothing
// and puts a one-line reason in error.
std::optional<PaySchedule> parsePaySchedule(std::string_view text, const Machine& machine, std::string& error);
// The same for the trainer's machine.
std::optional<PaySchedule> parsePaySchedule(std::string_view text, std::string& error);

std::string payScheduleText(const PaySchedule& schedule);

// "royal flush down to high pair": the paying lines of the machine, first and last.
std::string payLinesSpan(const Machine& machine);

PayLine payLineOf(HandCategory category);

// "royal flush", "straight flush", ..., "high pair", "nothing (low pair included)".
std::string_view payLineName(PayLine line);

}  // namespace dw
