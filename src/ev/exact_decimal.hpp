#pragma once
// Exact fractions printed as decimals and compared: the rounding and the comparison are done
// on the integers, so the last digit printed is right even where a double would have blurred
// it. Only 64-bit integers are used, so that every compiler can build it: the digits are
// found by long division, one digit at a time.
#include <cstdint>
#include <string>

namespace dw {

// numerator / denominator (denominator > 0) rounded half away from zero to `places` digits
// after the point, e.g. decimalText(2, 3, 4) == "0.6667".
std::string decimalText(std::int64_t numerator, std::int64_t denominator, int places);

// numerator x factor / denominator (denominator > 0), rounded as decimalText rounds: a figure
// scaled up for printing (per cent, per 1000 hands of five coins) may leave 64 bits where the
// sum it scales does not, so the product is never formed as a number.
std::string scaledDecimalText(std::int64_t numerator, std::int64_t factor, std::int64_t denominator, int places);

// numerator / denominator in lowest terms, "40/47"; "0" and "3" for whole numbers.
std::string fractionText(std::int64_t numerator, std::int64_t denominator);

// a / aDenominator > b / bDenominator, exactly, for a, b >= 0 and denominators > 0: the
// cross products may leave 64 bits.
bool fractionAbove(std::int64_t a, std::int64_t aDenominator, std::int64_t b, std::int64_t bDenominator);

}  // namespace dw
