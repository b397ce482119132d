#pragma once
// Where a hand read back stands in the order the hands were played: by its time, and hands
// of one time in the order they were read. The record's files give hands in the order of the
// files, not of the play (two games at once write two files), so what is worked out from
// them in one pass compares these instead of sorting the hands.
#include <compare>
#include <cstdint>

namespace dw {

struct PlayOrder {
    std::int64_t time = 0;
    std::int64_t arrival = 0;  // how many hands were read before it
    auto operator<=>(const PlayOrder&) const = default;
};

}  // namespace dw
