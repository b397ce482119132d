#include "ev/exact_decimal.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace dw::test {
namespace {

TEST(ExactDecimal, RoundsOnTheIntegers) {
    struct Case {
        std::int64_t numerator;
        std::int64_t denominator;
        int places;
        const char* want;
    };
    const Case cases[] = {
        {2, 3, 4, "0.6667"},
        {1, 3, 4, "0.3333"},
        {1, 8, 2, "0.13"},  // a half rounds away from zero
        {-1, 8, 2, "-0.13"},
        {-1, 1000, 2, "0.00"},  // no minus sign on a value that rounds to zero
        {7, 2, 0, "4"},
        {41 * 5, 47, 6, "4.361702"},
        {0, 47, 3, "0.000"},
        {3, 1, 2, "3.00"},
        {19842315923796, 19933230517200, 12, "0.995439043695"},
        // a double would print ...99999 here: the exact tail decides
        {999999999999999999, 1000000000000000000, 17, "1.00000000000000000"},
        {999999999999999999, 1000000000000000000, 18, "0.999999999999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
        EXPECT_EQ(decimalText(c.numerator, c.denominator, c.places), c.want);
    }
}

TEST(ExactDecimal, ScaledFiguresBeyondSixtyFourBits) {
    struct Case {
        std::int64_t numerator;
        std::int64_t factor;
        std::int64_t denominator;
        int places;
        const char* want;
    };
    const Case cases[] = {
        {2, 100, 3, 4, "66.6667"},
        {-1, 100, 800, 2, "-0.13"},
        // the largest sums of the whole-game table, as per cent and per 1000 hands of five coins
        {1993323051720000000, 100, 19933230517200, 4, "10000000.0000"},
        {1993327038366103440, 5000, 19933230517200, 6, "500001000.000000"},
        {-1993323051720000000, 5000, 19933230517200, 0, "-500000000"},
        {INT64_MAX, 1000000, 1, 8, "9223372036854775807000000.00000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + " x " + std::to_string(c.factor));
        EXPECT_EQ(scaledDecimalText(c.numerator, c.factor, c.denominator, c.places), c.want);
    }
}

// Figures the 128-bit arithmetic before this long division printed, at the edges of 64 bits:
// the most negative numerator, denominators near 2^63 (where a multiplication by ten would
// overflow), halves exactly at the rounding digit, and carries through every digit.
TEST(ExactDecimal, PrintsWhatTheWideArithmeticPrinted) {
    struct Case {
        std::int64_t numerator;
        std::int64_t denominator;
        int places;
        const char* want;
    };
    const Case cases[] = {
        // the ends of 64 bits
        {9223372036854775807LL, 1LL, 0, "9223372036854775807"},
        {9223372036854775807LL, 1LL, 18, "9223372036854775807.000000000000000000"},
        {-9223372036854775807LL - 1, 1LL, 0, "-9223372036854775808"},
        {-9223372036854775807LL - 1, 1LL, 18, "-9223372036854775808.000000000000000000"},
        {-9223372036854775807LL - 1, 9223372036854775807LL, 18, "-1.000000000000000000"},
        {9223372036854775807LL, 9223372036854775807LL, 18, "1.000000000000000000"},
        {9223372036854775806LL, 9223372036854775807LL, 18, "1.000000000000000000"},
        {1LL, 9223372036854775807LL, 18, "0.000000000000000000"},
        {4611686018427387904LL, 9223372036854775783LL, 18, "0.500000000000000001"},
        {9223372036854775783LL, 4611686018427387904LL, 18, "1.999999999999999995"},
        {999999999999999999LL, 1LL, 18, "999999999999999999.000000000000000000"},
        // a half of the largest denominator, either side of it
        {4611686018427387903LL, 9223372036854775807LL, 0, "0"},
        {4611686018427387904LL, 9223372036854775807LL, 0, "1"},
        {-4611686018427387904LL, 9223372036854775807LL, 0, "-1"},
        // halves at the last digit round away from zero
        {5LL, 10LL, 0, "1"},
        {-5LL, 10LL, 0, "-1"},
        {15LL, 100LL, 1, "0.2"},
        {-15LL, 100LL, 1, "-0.2"},
        {25LL, 1000LL, 2, "0.03"},
        // long tails
        {1LL, 3LL, 18, "0.333333333333333333"},
        {2LL, 3LL, 18, "0.666666666666666667"},
        {-2LL, 3LL, 18, "-0.666666666666666667"},
        {1LL, 7LL, 17, "0.14285714285714286"},
        // figures of the game: the whole machine's sums, values over the draws' denominator
        {19842315923796LL, 19933230517200LL, 18, "0.995439043695122496"},
        {1993327038366103440LL, 19933230517200LL, 12, "100000.200000000000"},
        {123456789LL, 7669695LL, 6, "16.096701"},
        {-123456789LL, 7669695LL, 6, "-16.096701"},
        {38349775LL, 7669695LL, 6, "5.000169"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
        EXPECT_EQ(decimalText(c.numerator, c.denominator, c.places), c.want);
    }

    struct ScaledCase {
        std::int64_t numerator;
        std::int64_t factor;
        std::int64_t denominator;
        int places;
        const char* want;
    };
    const ScaledCase scaled[] = {
        {9223372036854775807LL, 1000000LL, 7LL, 8, "1317624576693539401000000.00000000"},
        {-9223372036854775807LL - 1, 1000000LL, 7LL, 8, "-1317624576693539401142857.14285714"},
        {9223372036854775807LL, 1000000LL, 9223372036854775807LL, 8, "1000000.00000000"},
        {9223372036854775807LL, 1000000LL, 9223372036854775806LL, 8, "1000000.00000000"},
        {1993327038366103440LL, 5000LL, 19933230517200LL, 8, "500001000.00000000"},
        {-1993327038366103440LL, 5000LL, 19933230517200LL, 8, "-500001000.00000000"},
        {7LL, -100LL, 3LL, 4, "-233.3333"},
        {-7LL, -100LL, 3LL, 4, "233.3333"},
        {1LL, 5000LL, 3LL, 0, "1667"},
        {1LL, 5000LL, 6LL, 0, "833"},
        {-1LL, 5000LL, 10000LL, 0, "-1"},
        {123456789012345LL, 100LL, 999999999999LL, 8, "12345.67890125"},
        {9223372036854775807LL, 100LL, 3LL, 8, "307445734561825860233.33333333"},
        {1LL, 1LL, 9223372036854775807LL, 8, "0.00000000"},
        {0LL, 5000LL, 7LL, 3, "0.000"},
        {1000000LL, 0LL, 7LL, 2, "0.00"},
    };
    for (const ScaledCase& c : scaled) {
        SCOPED_TRACE(std::to_string(c.numerator) + " x " + std::to_string(c.factor) + " / " +
                     std::to_string(c.denominator));
        EXPECT_EQ(scaledDecimalText(c.numerator, c.factor, c.denominator, c.places), c.want);
    }
}

// Every small fraction against the rounding written out directly, where 64 bits hold it:
// (2 |n| 10^places + d) / 2d, with the point set into its digits.
TEST(ExactDecimal, EverySmallFractionRoundsAsTheDirectFormula) {
    const auto direct = [](std::int64_t numerator, std::int64_t denominator, int places) {
        std::int64_t scale = 1;
        for (int i = 0; i < places; ++i) scale *= 10;
        const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
        const std::int64_t rounded = (2 * magnitude * scale + denominator) / (2 * denominator);
        std::string digits = std::to_string(rounded);
        if (digits.size() <= static_cast<std::size_t>(places)) {
            digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
        }
        if (places > 0) digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
        return (numerator < 0 && rounded != 0 ? "-" : "") + digits;
    };
    int mismatches = 0;
    for (std::int64_t numerator = -400; numerator <= 400; ++numerator) {
        for (std::int64_t denominator = 1; denominator <= 64; ++denominator) {
            for (int places = 0; places <= 4; ++places) {
                const std::string want = direct(numerator, denominator, places);
                if (decimalText(numerator, denominator, places) != want && ++mismatches <= 5) {
                    ADD_FAILURE() << numerator << "/" << denominator << " to " << places << " places: want " << want;
                }
                // The same figure reached as a product.
                for (const std::int64_t factor : {1, 7, -3}) {
                    if (numerator % factor != 0) continue;
                    if (scaledDecimalText(numerator / factor, factor, denominator, places) != want &&
                        ++mismatches <= 5) {
                        ADD_FAILURE() << numerator / factor << " x " << factor << " / " << denominator;
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ExactDecimal, FractionsCompareExactly) {
    // Every small pair against the cross products, which 64 bits hold here.
    for (std::int64_t a = 0; a <= 30; ++a) {
        for (std::int64_t aDenominator = 1; aDenominator <= 12; ++aDenominator) {
            for (std::int64_t b = 0; b <= 30; ++b) {
                for (std::int64_t bDenominator = 1; bDenominator <= 12; ++bDenominator) {
                    ASSERT_EQ(fractionAbove(a, aDenominator, b, bDenominator), a * bDenominator > b * aDenominator)
                        << a << "/" << aDenominator << " against " << b << "/" << bDenominator;
                }
            }
        }
    }
    // Where the cross products leave 64 bits: fractions a hair apart, and equal ones.
    constexpr std::int64_t n = INT64_MAX;
    struct Case {
        std::int64_t a, aDenominator, b, bDenominator;
        bool above;
    };
    const Case cases[] = {
        {n - 1, n, n - 2, n - 1, true},  // (n-1)^2 = n(n-2) + 1
        {n - 2, n - 1, n - 1, n, false},
        {n / 3 * 2, n / 3 * 3, 2, 3, false},  // equal
        {2, 3, n / 3 * 2, n / 3 * 3, false},
        {n, 1, n - 1, 1, true},
        {1, n, 1, n - 1, false},
        {1, n - 1, 1, n, true},
        // a line's share of what the chart gives up: sums of about 10^16 over a few thousand deals
        {16000000000000001, 2598960, 16000000000000000, 2598960, true},
        {16000000000000000 * 3 + 1, 2598960 * 3, 16000000000000000, 2598960, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.aDenominator) + " against " + std::to_string(c.b) +
                     "/" + std::to_string(c.bDenominator));
        EXPECT_EQ(fractionAbove(c.a, c.aDenominator, c.b, c.bDenominator), c.above);
    }
}

TEST(ExactDecimal, FractionsInLowestTerms) {
    struct Case {
        std::int64_t numerator;
        std::int64_t denominator;
        const char* want;
    };
    const Case cases[] = {
        {41, 47, "41/47"}, {1081 * 3, 1081 * 5, "3/5"}, {0, 1533939, "0"}, {800, 1, "800"}, {94, 47, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(fractionText(c.numerator, c.denominator), c.want);
    }
}

}  // namespace
}  // namespace dw::test
