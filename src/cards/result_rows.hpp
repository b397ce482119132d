#pragma once
// What the game shows of a machine's final hands: one row a kind of result, in the machine's
// order of pay lines, each with its label under the cards, its name on the Game History and
// what it pays the five coins bet. A row is a pay line, but for the line that pays nothing on
// a machine where some pair pays: there a low pair and nothing are rows apart, as the trainer's
// own machine has always shown and counted them.
#include <array>
#include <string_view>

#include "cards/machine.hpp"

namespace dw {

inline constexpr int maxResultRows = maxPayLines + 1;
inline constexpr int coinsBet = 5;
// However much a hand wins, the coin tones stop here: a big win would hold the game up for
// half a minute of them (the straight flush's 250 coins already play 200 tones).
inline constexpr int mostPayoutTones = 200;

struct ResultRow {
    std::string_view label;        // 13 characters
    std::string_view historyName;  // at most 11 characters
    int line = 0;                  // the machine's pay line
    int netCoins = 0;              // what it pays the five coins bet, less the bet
    // The coin tones a win plays: one a coin returned, up to mostPayoutTones; none for the
    // jackpot (the jackpot show instead) and for a hand that pays nothing (the losing buzz).
    int payoutTones = 0;
    bool jackpot = false;          // the natural royal flush
};

struct ResultRows {
    std::array<ResultRow, maxResultRows> rows{};
    int count = 0;
    int lowPairRow = -1;  // the row of a low pair, where it has one of its own

    const ResultRow& operator[](int row) const { return rows[static_cast<std::size_t>(row)]; }
};

ResultRows resultRowsOf(const Machine& machine);

// The row five different cards of the machine's deck land on.
int resultRowOfCards(const Machine& machine, const ResultRows& rows, const Card* five);

// What the natural royal flush returns for the five coins bet: "JACKPOT = 4000 COINS".
int jackpotCoins(const Machine& machine);

}  // namespace dw
