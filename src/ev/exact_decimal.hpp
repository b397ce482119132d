#pragma once
// Exact fractions printed as decimals: the rounding is done on the integers, so the last
// digit printed is right even where a double would have blurred it.
#include <cstdint>
#include <string>

namespace dw {

// numerator / denominator (denominator > 0) rounded half away from zero to `places` digits
// after the point (0..18), e.g. decimalText(2, 3, 4) == "0.6667".
std::string decimalText(std::int64_t numerator, std::int64_t denominator, int places);

// numerator x factor / denominator, the product taken in 128 bits: a figure scaled up for
// printing (per cent, per 1000 hands of five coins) may leave 64 bits where the sum it
// scales does not. For |numerator x factor| below 2^90 and places up to 8.
std::string scaledDecimalText(std::int64_t numerator, std::int64_t factor, std::int64_t denominator, int places);

// numerator / denominator in lowest terms, "40/47"; "0" and "3" for whole numbers.
std::string fractionText(std::int64_t numerator, std::int64_t denominator);

}  // namespace dw
