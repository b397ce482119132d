#include "cards/pay_table.hpp"

#include <array>

namespace dw {

namespace {

// Indexed by HandCategory. The machine takes five coins a hand, so a winning row nets five
// times its pay per coin less the bet; the straight flush plays 200 coin tones, not 250.
constexpr std::array<PayRow, 11> payTable{{
    {" ROYAL FLUSH ", 800, 3995, 0},
    {" STRT. FLUSH ", 50, 245, 200},
    {" FULL  HOUSE ", 9, 40, 45},
    {" 4 OF A KIND ", 25, 120, 125},
    {"    FLUSH    ", 6, 25, 30},
    {"  STRAIGHT   ", 4, 15, 20},
    {" 3 OF A KIND ", 3, 10, 15},
    {"   2 PAIR    ", 2, 5, 10},
    {"  HIGH PAIR  ", 1, 0, 5},
    {"   LOW PAIR  ", 0, -5, 0},
    {"   NOTHING   ", 0, -5, 0},
}};

}  // namespace

const PayRow& payRow(HandCategory category) { return payTable[static_cast<std::size_t>(category)]; }

}  // namespace dw
