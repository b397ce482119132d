#include "ev/exact_decimal.hpp"

#include <gtest/gtest.h>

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
