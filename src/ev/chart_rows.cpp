#include "ev/chart_rows.hpp"

#include <iterator>

#include "advisor/chart.hpp"

namespace dw {

namespace {

constexpr std::string_view rowNames[]{
    "royal flush",
    "straight flush",
    "full house",
    "four of a kind",
    "three of a kind",
    "two pair",
    "4 to a royal: T J Q K",
    "4 to a royal: A J Q K",
    "4 to a royal: A T + 2 of J Q K",
    "flush with T J Q K",
    "flush with A J Q K",
    "flush with A T + 2 of J Q K",
    "flush",
    "straight",
    "4 to a straight flush: 9 T J Q",
    "4 to a straight flush: 8 9 T J",
    "4 suited in a row, top 10 or lower",
    "4 to a straight flush, 1 gap, 9 low",
    "same, two face cards on top",
    "same, a face card on top",
    "same, top card 10 or lower",
    "high pair",
    "3 to a royal: J Q K",
    "J Q K among 4 suited",
    "3 to a royal: T J Q",
    "T J Q among 4 suited",
    "3 to a royal: A + 2 of J Q K",
    "A + 2 of J Q K among 4 suited",
    "3 to a royal: T + 2 of J Q K",
    "T + 2 of J Q K among 4 suited",
    "3 to a royal: A T + 1 of J Q K",
    "A T + 1 of J Q K among 4 suited",
    "4 to a flush: 2 face, 2 low",
    "4 to a flush: A, 2 low, 1 face",
    "4 to a flush: 3 low, 1 face",
    "4 to a flush: A, 3 low",
    "4 to a flush: 4 low",
    "K Q J T",
    "low pair",
    "9 T J Q",
    "A with 9 T J Q",
    "8 9 T J",
    "8 9 T J with a K",
    "A with 8 9 T J",
    "3 to a straight flush: 9 J Q",
    "3 to a straight flush: 9 T J",
    "4 in a row at the top, top 10 or lower",
    "4 in a row at the bottom, no ace",
    "3 to a straight flush, 2 face, 2 gaps",
    "3 to a straight flush, face on top, 1 gap",
    "3 suited in a row from 3, top 10 or lower",
    "2 suited face cards, the top two, ace aside",
    "2 suited face cards, 2nd and 3rd, ace aside",
    "2 suited face cards, 1st and 3rd, ace aside",
    "A J Q K",
    "A suited with the highest other card",
    "A suited with the 2nd highest other card",
    "3 to a straight flush, 1 gap, top 10 or lower",
    "3 to a straight flush, face on top, 2 gaps",
    "A with 2 of 2 3 4 5, suited",
    "2 3 4 suited",
    "9 J Q K",
    "A T + 2 face cards",
    "J Q K",
    "J T suited, no Q or K",
    "J T suited, with one Q or K",
    "two face cards",
    "A and two face cards",
    "Q T suited, no K or J",
    "A and one face card",
    "one high card",
    "3 to a straight flush, 2 gaps, top 10 or lower",
    "anything else",
};
static_assert(std::size(rowNames) == static_cast<std::size_t>(chartRowCount),
              "every chart row needs a name, and only chart rows");

}  // namespace

std::string_view chartRowName(int row) {
    return row >= 1 && row <= chartRowCount ? rowNames[static_cast<std::size_t>(row - 1)] : "";
}

}  // namespace dw
