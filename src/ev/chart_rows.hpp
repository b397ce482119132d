#pragma once
// A few words per strategy-chart row, so the tables of the analysis say what a row holds.
#include <string_view>

namespace dw {

// Row 1..73; "" for any other number.
std::string_view chartRowName(int row);

}  // namespace dw
