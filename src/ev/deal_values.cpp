#include "ev/deal_values.hpp"

namespace dw {

DealValuer::DealValuer(const DrawTables& tables, const PaySchedule& schedule)
    : tables_(tables),
      schedule_(schedule),
      pays_(tables, schedule),
      scale_(drawScaleOf(tables.machine().deckSize())),
      drawWeightOfPlaces_{} {
    for (PlaceSet set = 0; set < holdCount; ++set) {
        drawWeightOfPlaces_[static_cast<std::size_t>(set)] =
            scale_.weight[static_cast<std::size_t>(5 - setShapes.size[set])];
    }
}

HoldWorths DealValuer::worths(const HandSubsets& subsets) const {
    std::array<std::int64_t, holdCount> paid;  // by PlaceSet; every one written, none zeroed
    for (PlaceSet set = 0; set < heldAll; ++set) paid[set] = pays_[subsets.entry[set]];
    paid[heldAll] = schedule_.pay(subsets.wholeHand);
    excludeDiscards(paid);
    HoldWorths worths;
    for (PlaceSet set = 0; set < holdCount; ++set) {
        worths[subsets.heldOf[set]] = paid[set] * drawWeightOfPlaces_[static_cast<std::size_t>(set)];
    }
    return worths;
}

}  // namespace dw
