#pragma once
// Exact fractions printed as decimals: the rounding is done on the integers, so the last
// digit printed is right even where a double would have blurred it.
#include <cstdint>
#include <string>

namespace dw {

// numerator / denominator (denominator > 0) rounded half away from zero to `places` digits
// after the point (0..18), e.g. decimalText(2, 3, 4) == "0.6667".
std::string decimalText(std::int64_t numerator, std::int64_t denominator, int places);

// numerator / denominator in lowest terms, "40/47"; "0" and "3" for whole numbers.
std::string fractionText(std::int64_t numerator, std::int64_t denominator);

}  // namespace dw
