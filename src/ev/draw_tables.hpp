#pragma once
// For every set of up to five cards, how many five-card hands of the full deck contain it,
// pay line by pay line. A dealt hand's 32 holds then follow from the 32 subsets of the hand
// by inclusion-exclusion over the discarded cards, without enumerating a single draw.
#include <array>
#include <cstdint>
#include <vector>

#include "ev/card_sets.hpp"
#include "ev/pay_schedule.hpp"

namespace dw {

using LineCounts = std::array<std::int32_t, payLineCount>;  // indexed by PayLine

class DrawTables {
public:
    // threads 0: one per core.
    static DrawTables build(int threads = 0);

    // The hands containing the set of the given size at the given slot (see card_sets.hpp).
    void loadCounts(int size, std::uint32_t index, LineCounts& into) const;

    std::size_t bytes() const;

private:
    std::vector<std::uint8_t> fiveLines_;                         // the PayLine of each hand
    std::vector<std::array<std::uint8_t, payLineCount>> fours_;   // at most 48 hands each
    std::vector<LineCounts> threes_, twos_, ones_;
    LineCounts none_{};
};

}  // namespace dw
