#pragma once
// A dealt hand's 32 subsets as entries of the tables. The tables take a set's natural cards
// by ascending value and its wild cards after them, so here a subset is a set of places in
// that order: bit i stands for the card at the i-th place, the natural cards lowest value
// first, then the wild cards. Each subset also knows the hold of shown positions it is.
#include <array>
#include <cstdint>
#include <utility>

#include "ev/draw_tables.hpp"
#include "ev/hold_values.hpp"

namespace dw {

using PlaceSet = int;

// The sizes of the 32 sets of five bits, as a table: without a popcount instruction in the
// target the library calls would dominate a hand's evaluation.
struct SetShapes {
    std::array<int, holdCount> size{};
};
constexpr SetShapes makeSetShapes() {
    SetShapes shapes;
    for (int set = 1; set < holdCount; ++set) shapes.size[set] = shapes.size[set >> 1] + (set & 1);
    return shapes;
}
inline constexpr SetShapes setShapes = makeSetShapes();

struct HandSubsets {
    // cards: five different cards of the tables' machine.
    HandSubsets(const DrawTables& tables, const DealtCards& cards);

    PlaceSet placesOf(HeldSet held) const;

    // Filled by the constructor alone: zeroing them first would cost a tenth of its time.
    std::array<std::uint16_t, holdCount> entry;  // by PlaceSet; none for the whole hand (0)
    std::array<HeldSet, holdCount> heldOf;       // by PlaceSet
    int wholeHand = 0;                           // the line of the five cards as dealt

private:
    std::array<int, 5> placeOfPosition_;
};

// The draws of a hold are the hands containing the held cards and none of the discarded
// ones. The tables count the hands containing a set; subtracting, bit by bit, the hands that
// also contain each discarded card leaves exactly the draws (inclusion-exclusion over the
// discarded cards). Here for one number per set, by PlaceSet or by HeldSet alike, the 80
// subtractions written out in full: as loops they took eight times as many instructions.
namespace detail {
template <int bit, std::size_t... sets>
inline void excludeBit(std::array<std::int64_t, holdCount>& perSet, std::index_sequence<sets...>) {
    (static_cast<void>((sets & bit) == 0 && (perSet[sets] -= perSet[sets | bit], true)), ...);
}
}  // namespace detail

inline void excludeDiscards(std::array<std::int64_t, holdCount>& perSet) {
    constexpr auto sets = std::make_index_sequence<holdCount>{};
    detail::excludeBit<16>(perSet, sets);
    detail::excludeBit<8>(perSet, sets);
    detail::excludeBit<4>(perSet, sets);
    detail::excludeBit<2>(perSet, sets);
    detail::excludeBit<1>(perSet, sets);
}

// The final hands of one hold, summed over only the sets between it and the whole hand.
LineCounts countHold(const DrawTables& tables, const HandSubsets& subsets, PlaceSet held);

}  // namespace dw
