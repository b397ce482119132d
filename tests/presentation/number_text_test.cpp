/*
 * Checks that numbers print with a minus or a blank in front and a blank behind, through both
 * PrintedNumber and numberText.
 */
#include "presentation/number_text.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace dw::test {
namespace {

TEST(NumberText, SignOrBlankThenDigitsThenABlank) {
    struct Case {
        int number;
        const char* text;
    };
    // INT_MIN is listed because its positive counterpart does not fit in an int, so code that
    // simply negates the number would overflow.
    const Case cases[] = {
        {0, " 0 "},
        {7, " 7 "},
        {-5, "-5 "},
        {10, " 10 "},
        {-3600, "-3600 "},
        {1000000, " 1000000 "},
        {INT_MAX, " 2147483647 "},
        {INT_MIN, "-2147483648 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(PrintedNumber(c.number).text(), c.text);
        EXPECT_EQ(numberText(c.number), c.text);
    }
}

}  // namespace
}  // namespace dw::test
