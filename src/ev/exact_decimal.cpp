#include "ev/exact_decimal.hpp"

#include <numeric>

namespace dw {

namespace {

__extension__ typedef __int128 Wide;

// 128 bits: the largest numerators (about 2e18) times 10^18 still fit, and so do the scaled
// ones (below 2^90) times 10^8.
std::string wideDecimalText(Wide numerator, std::int64_t denominator, int places) {
    const bool negative = numerator < 0;
    const Wide magnitude = negative ? -numerator : numerator;
    Wide scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const Wide rounded = (magnitude * scale * 2 + denominator) / (static_cast<Wide>(denominator) * 2);
    const Wide whole = rounded / scale;
    Wide fraction = rounded % scale;

    std::string digits;
    for (Wide w = whole; digits.empty() || w > 0; w /= 10) digits.insert(digits.begin(), static_cast<char>('0' + w % 10));
    std::string text = (negative && rounded != 0 ? "-" : "") + digits;
    if (places > 0) {
        std::string tail(static_cast<std::size_t>(places), '0');
        for (int i = places - 1; i >= 0; --i, fraction /= 10) tail[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
        text += '.' + tail;
    }
    return text;
}

}  // namespace

std::string decimalText(std::int64_t numerator, std::int64_t denominator, int places) {
    return wideDecimalText(numerator, denominator, places);
}

std::string scaledDecimalText(std::int64_t numerator, std::int64_t factor, std::int64_t denominator, int places) {
    return wideDecimalText(static_cast<Wide>(numerator) * factor, denominator, places);
}

std::string fractionText(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t divisor = std::gcd(numerator, denominator);
    const std::int64_t top = numerator / (divisor == 0 ? 1 : divisor);
    const std::int64_t bottom = denominator / (divisor == 0 ? 1 : divisor);
    return bottom == 1 ? std::to_string(top) : std::to_string(top) + "/" + std::to_string(bottom);
}

}  // namespace dw
