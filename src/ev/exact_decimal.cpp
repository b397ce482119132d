#include "ev/exact_decimal.hpp"

#include <algorithm>
#include <numeric>

namespace dw {

namespace {

// The size of any int64, the most negative included, which has no positive twin.
std::uint64_t magnitudeOf(std::int64_t value) {
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Most significant first; "0" for zero.
std::string digitsOf(std::uint64_t value) {
    std::string digits;
    do {
        digits += static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// The product of two numbers given by their digits, digit by digit: the product of two
// 64-bit numbers may not fit in 64 bits, but its digits always fit in a string.
std::string productDigits(const std::string& a, const std::string& b) {
    std::string sums(a.size() + b.size(), 0);  // least significant first, each below 10 after the carry
    for (std::size_t i = 0; i < a.size(); ++i) {
        int carry = 0;
        const int x = a[a.size() - 1 - i] - '0';
        for (std::size_t j = 0; j < b.size(); ++j) {
            const int sum = sums[i + j] + x * (b[b.size() - 1 - j] - '0') + carry;
            sums[i + j] = static_cast<char>(sum % 10);
            carry = sum / 10;
        }
        for (std::size_t k = i + b.size(); carry > 0; ++k) {
            const int sum = sums[k] + carry;
            sums[k] = static_cast<char>(sum % 10);
            carry = sum / 10;
        }
    }
    while (sums.size() > 1 && sums.back() == 0) sums.pop_back();
    std::string digits;
    for (auto it = sums.rbegin(); it != sums.rend(); ++it) digits += static_cast<char>('0' + *it);
    return digits;
}

// Divisors up to this take one step of long division as a multiplication by ten and a
// division; larger ones would leave 64 bits on the way.
constexpr std::uint64_t smallDivisorLimit = UINT64_MAX / 10 - 9;

// One step of long division: (remainder x 10 + digit) / divisor, with its remainder left in
// remainder (which is below the divisor before and after, so the quotient is one digit). A
// large divisor is added up ten times instead of multiplied by ten: each partial sum stays
// below twice the divisor, which 64 bits hold for any divisor below 2^63.
int divisionStep(std::uint64_t& remainder, int digit, std::uint64_t divisor) {
    if (divisor <= smallDivisorLimit) {
        const std::uint64_t dividend = remainder * 10 + static_cast<std::uint64_t>(digit);
        remainder = dividend % divisor;
        return static_cast<int>(dividend / divisor);
    }
    int quotient = 0;
    std::uint64_t sum = 0;
    for (int i = 0; i < 10; ++i) {
        sum += remainder;
        if (sum >= divisor) {
            sum -= divisor;
            ++quotient;
        }
    }
    sum += static_cast<std::uint64_t>(digit);
    if (sum >= divisor) {  // the divisor is far above 9: once at most
        sum -= divisor;
        ++quotient;
    }
    remainder = sum;
    return quotient;
}

// The number given by its digits over the divisor, rounded half up to `places` digits after
// the point, with one digit at least before it.
std::string roundedQuotient(const std::string& digits, std::uint64_t divisor, int places) {
    std::string quotient;
    quotient.reserve(digits.size() + static_cast<std::size_t>(places) + 2);
    std::uint64_t remainder = 0;
    for (const char c : digits) quotient += static_cast<char>('0' + divisionStep(remainder, c - '0', divisor));
    for (int i = 0; i < places; ++i) quotient += static_cast<char>('0' + divisionStep(remainder, 0, divisor));
    // Half the divisor or more left over rounds up, carried through the nines before it.
    if (remainder >= divisor - remainder) {
        std::size_t at = quotient.size();
        while (at > 0 && quotient[at - 1] == '9') quotient[--at] = '0';
        if (at == 0) {
            quotient.insert(quotient.begin(), '1');
        } else {
            ++quotient[at - 1];
        }
    }
    const std::size_t wholeDigits = quotient.size() - static_cast<std::size_t>(places);
    std::size_t leadingZeros = 0;
    while (leadingZeros + 1 < wholeDigits && quotient[leadingZeros] == '0') ++leadingZeros;
    quotient.erase(0, leadingZeros);
    if (places > 0) quotient.insert(quotient.size() - static_cast<std::size_t>(places), 1, '.');
    return quotient;
}

// A minus sign only before a figure that is not all zeros once rounded.
std::string withSign(bool negative, std::string magnitude) {
    const bool zero = magnitude.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? '-' + magnitude : magnitude;
}

}  // namespace

std::string decimalText(std::int64_t numerator, std::int64_t denominator, int places) {
    return withSign(numerator < 0,
                   roundedQuotient(digitsOf(magnitudeOf(numerator)), magnitudeOf(denominator), places));
}

std::string scaledDecimalText(std::int64_t numerator, std::int64_t factor, std::int64_t denominator, int places) {
    const std::string product = productDigits(digitsOf(magnitudeOf(numerator)), digitsOf(magnitudeOf(factor)));
    return withSign((numerator < 0) != (factor < 0), roundedQuotient(product, magnitudeOf(denominator), places));
}

std::string fractionText(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t divisor = std::gcd(numerator, denominator);
    const std::int64_t top = numerator / (divisor == 0 ? 1 : divisor);
    const std::int64_t bottom = denominator / (divisor == 0 ? 1 : divisor);
    return bottom == 1 ? std::to_string(top) : std::to_string(top) + "/" + std::to_string(bottom);
}

bool fractionAbove(std::int64_t a, std::int64_t aDenominator, std::int64_t b, std::int64_t bDenominator) {
    // The whole parts decide, or else the parts left over, which compare the other way round
    // when turned upside down: the steps of Euclid's algorithm, so it ends as fast.
    for (;;) {
        const std::int64_t aWhole = a / aDenominator;
        const std::int64_t bWhole = b / bDenominator;
        if (aWhole != bWhole) return aWhole > bWhole;
        a %= aDenominator;
        b %= bDenominator;
        if (a == 0) return false;
        if (b == 0) return true;
        // a / aDenominator > b / bDenominator  <=>  bDenominator / b > aDenominator / a
        const std::int64_t aBefore = a, aDenominatorBefore = aDenominator;
        a = bDenominator;
        aDenominator = b;
        b = aDenominatorBefore;
        bDenominator = aBefore;
    }
}

}  // namespace dw
