// The words of every line of a chart checked on every deal the line decides (line_claims.hpp).
#include <gtest/gtest.h>

#include <sstream>

#include "charts/line_claims.hpp"
#include "charts/shared_machine.hpp"

namespace dw::test {
namespace {

TEST(LineWords, SayWhatTheStoredChartHoldsOnEveryDealOfItsLines) {
    expectWordsHoldOnEveryDeal(jacksOrBetter(), jacksOrBetterChart());
}

// A claim the cards do not bear out is caught: the checker is no rubber stamp.
TEST(LineWords, AClaimTheCardsDoNotBearOutFails) {
    const auto check = [](const char* held, const char* thrown, const char* words) {
        lineclaims::Hold hold;
        std::istringstream a(held), b(thrown);
        for (std::string card; a >> card;) hold.held.push_back(*parseCardText(card));
        for (std::string card; b >> card;) hold.thrown.push_back(*parseCardText(card));
        lineclaims::ClaimReader reader(11);
        return reader.read(words) ? reader.unmet(hold) : "unread";
    };
    EXPECT_EQ(check("Qh Th", "2c 3d 7s", "Queen and ten of one suit"), "");
    EXPECT_NE(check("Qh Th", "2h 3d 7s", "Queen and ten of one suit, when no other card of their suit is thrown away"), "");
    EXPECT_NE(check("Qh Ts", "2c 3d 7s", "Queen and ten of one suit"), "");
    EXPECT_EQ(check("9h Jh Qh", "2c 3d", "Three to a straight flush: 9 10 J or 9 J Q"), "");
    EXPECT_NE(check("8h Jh Qh", "2c 3d", "Three to a straight flush: 9 10 J or 9 J Q"), "");
    EXPECT_EQ(check("5h 6h 8h", "2c Kd", "Three to a straight flush with one gap and no high cards"), "");
    EXPECT_NE(check("5h 7h 9h", "2c Kd", "Three to a straight flush with one gap and no high cards"), "");
    EXPECT_NE(check("2h 3h 4h", "9c Kd", "Three to a straight flush with no gap"), "");  // 2 3 4 has one
    EXPECT_NE(check("Ks Kh", "2c 3d 7s", "A low pair (twos to tens)"), "");
    EXPECT_NE(check("Ks", "Kh 3d 7s Qs", "A king alone, when no other card of its suit is thrown away"), "");
    EXPECT_NE(check("Ks", "Kh 3d 7s 2c", "Sixty to a flush"), "");
}

}  // namespace
}  // namespace dw::test
