#include "cards/result_rows.hpp"

#include <algorithm>
#include <span>

namespace dw {

namespace {

constexpr std::string_view lowPairLabel = "   LOW PAIR  ";
constexpr std::string_view lowPairHistoryName = "LOW PAIR";

bool somePairPays(const Machine& machine) {
    const auto lines = std::span(machine.lines).first(static_cast<std::size_t>(machine.lineCount));
    return std::any_of(lines.begin(), lines.end(), [](const MachineLine& line) { return line.kind == PokerHand::Pair; });
}

ResultRow rowOfLine(const Machine& machine, int line) {
    const MachineLine& paid = machine.lines[static_cast<std::size_t>(line)];
    ResultRow row;
    row.label = paid.label;
    row.historyName = paid.historyName;
    row.line = line;
    const int returned = coinsBet * paid.perCoin;
    row.netCoins = returned - coinsBet;
    // A pay table given by hand may pay nothing even for a royal flush: no show for nothing.
    row.jackpot = paid.kind == PokerHand::NaturalRoyalFlush && returned > 0;
    row.payoutTones = row.jackpot ? 0 : std::min(returned, mostPayoutTones);
    return row;
}

}  // namespace

ResultRows resultRowsOf(const Machine& machine) {
    ResultRows rows;
    for (int line = 0; line < machine.lineCount; ++line) {
        if (line == machine.nothingLine() && somePairPays(machine)) {
            ResultRow lowPair = rowOfLine(machine, line);
            lowPair.label = lowPairLabel;
            lowPair.historyName = lowPairHistoryName;
            rows.lowPairRow = rows.count;
            rows.rows[static_cast<std::size_t>(rows.count++)] = lowPair;
        }
        rows.rows[static_cast<std::size_t>(rows.count++)] = rowOfLine(machine, line);
    }
    return rows;
}

int resultRowOfCards(const Machine& machine, const ResultRows& rows, const Card* five) {
    const FinalHand hand = finalHandOf(summaryOf(machine, five, 5));
    const int line = machine.lineOf(hand);
    // Rows follow the lines one for one, but for the low pair's row just before the last.
    if (line == machine.nothingLine() && rows.lowPairRow >= 0) {
        return hand.kind == PokerHand::Pair ? rows.lowPairRow : rows.lowPairRow + 1;
    }
    return line;
}

int jackpotCoins(const Machine& machine) { return coinsBet * machine.lines.front().perCoin; }

}  // namespace dw
