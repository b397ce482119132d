#include "advisor/chart.hpp"

#include <gtest/gtest.h>

#include <set>

#include "cards/shown_hand.hpp"

namespace dw::test {
namespace {

struct Case {
    const char* hand;  // shown positions 1-5
    int row;
    const char* held;  // the cards held, in shown order
};

// At least one hand for every row; the hands that illustrate the chart's edge cases are
// marked "example".
const Case chartCases[] = {
    // made hands
    {"Ts As Qs Js Ks", 1, "Ts As Qs Js Ks"},
    {"9h Kh Th Jh Qh", 2, "9h Kh Th Jh Qh"},
    {"Ac 2c 3c 4c 5c", 2, "Ac 2c 3c 4c 5c"},
    {"7s 7h 7d 2c 2s", 3, "7s 7h 7d 2c 2s"},  // example
    {"Ks Kh 2c 2d 2s", 3, "Ks Kh 2c 2d 2s"},
    {"9s 9h 9d 9c Kd", 4, "9s 9h 9d 9c"},  // example
    {"3d Kc Ks Kh Kd", 4, "Kc Ks Kh Kd"},
    {"5c 8d 5h Jc 5s", 5, "5c 5h 5s"},
    {"4c 8d 8h Jc 8s", 5, "8d 8h 8s"},
    {"Jc 4d Js 4h 9c", 6, "Jc 4d Js 4h"},
    // four to a royal flush beats a made straight, flush or high pair
    {"Tc Jc Qc Kc Ad", 7, "Tc Jc Qc Kc"},  // example: a straight
    {"Js Jh Qs Ks As", 8, "Js Qs Ks As"},  // example: a high pair
    {"Ah Th Qh Kh 4c", 9, "Ah Th Qh Kh"},
    {"2h Th Jh Qh Kh", 10, "Th Jh Qh Kh"},  // example: a flush
    {"Ad 4d Jd Qd Kd", 11, "Ad Jd Qd Kd"},
    {"Ac Tc 6c Jc Kc", 12, "Ac Tc Jc Kc"},
    {"2s 5s 8s Js Ks", 13, "2s 5s 8s Js Ks"},
    {"9c Td Jh Qs Ks", 14, "9c Td Jh Qs Ks"},
    {"Ah Kd Qs Jc Th", 14, "Ah Kd Qs Jc Th"},
    {"5d Ac 3h 2s 4c", 14, "5d Ac 3h 2s 4c"},
    // four to a straight flush
    {"9d Td Jd Qd 9c", 15, "9d Td Jd Qd"},  // example: a low pair
    {"8h 9h Th Jh 2c", 16, "8h 9h Th Jh"},
    {"5s 6s 7s 8s Kd", 17, "5s 6s 7s 8s"},
    {"Ah 2h 3h 4h 9c", 17, "Ah 2h 3h 4h"},
    {"9c Jc Qc Kc 3d", 18, "9c Jc Qc Kc"},
    {"8d Td Jd Qd 3s", 19, "8d Td Jd Qd"},
    {"7h 8h Th Jh Kc", 20, "7h 8h Th Jh"},
    {"2c 3c 5c 6c Jd", 21, "2c 3c 5c 6c"},
    {"Ad 2d 3d 5d Kc", 21, "Ad 2d 3d 5d"},
    {"Qd 3s Qc 7h 9d", 22, "Qd Qc"},
    {"As 4d 8c Ad 9h", 22, "As Ad"},
    // three to a royal flush
    {"Jh Qh Kh 4c 6d", 23, "Jh Qh Kh"},
    {"4s Js Qs Ks 8d", 24, "Js Qs Ks"},
    {"Ts Js Qs 2h 3c", 25, "Ts Js Qs"},  // example
    {"3d Td Jd Qd 8c", 26, "Td Jd Qd"},
    {"Ac Qc Kc 5d 8h", 27, "Ac Qc Kc"},
    {"Ah 6h Jh Kh 3s", 28, "Ah Jh Kh"},
    {"Tc Jc Kc 3d 5h", 29, "Tc Jc Kc"},
    {"4d Td Qd Kd 7s", 30, "Td Qd Kd"},
    {"As Ts Js 4d 7c", 31, "As Ts Js"},
    {"Ac 5c Tc Qc 8d", 32, "Ac Tc Qc"},
    // four to a flush
    {"3h 7h Jh Kh 9s", 33, "3h 7h Jh Kh"},
    {"As 4s 7s Qs 9d", 34, "As 4s 7s Qs"},
    {"2d 5d 8d Kd Jc", 35, "2d 5d 8d Kd"},
    {"Ac 3c 7c 9c Kd", 36, "Ac 3c 7c 9c"},
    {"2h 5h 8h Th Qs", 37, "2h 5h 8h Th"},
    // K Q J 10: the ten shown first is held
    {"Tc Ts Jd Qs Kh", 38, "Tc Jd Qs Kh"},  // example
    {"Ts Tc Jd Qs Kh", 38, "Ts Jd Qs Kh"},
    {"Jd Qs Tc Kh Ts", 38, "Jd Qs Tc Kh"},
    {"Th Jd Qs Kc 5h", 38, "Th Jd Qs Kc"},  // example
    {"5s 5h 7d Tc Qs", 39, "5s 5h"},  // example
    {"Th 2c Ts 7d 4s", 39, "Th Ts"},
    // straight draws: the ace counts low in a run
    {"9c Td Jh Qs 3d", 40, "9c Td Jh Qs"},
    {"Ac 9d Ts Jh Qc", 41, "9d Ts Jh Qc"},  // example
    {"8c 9d Ts Jh 3c", 42, "8c 9d Ts Jh"},
    {"8c 9d Ts Jh Kc", 43, "8c 9d Ts Jh"},  // example
    {"Ah 8c 9d Ts Jc", 44, "8c 9d Ts Jc"},
    {"9s Js Qs 4d 2c", 45, "9s Js Qs"},
    {"9h Th Jh 3c 5d", 46, "9h Th Jh"},
    {"3c 4d 5h 6s Ac", 47, "3c 4d 5h 6s"},  // example
    {"2c 5d 6h 7s 8d", 47, "5d 6h 7s 8d"},
    {"2c 3d 4h 5s 9c", 48, "2c 3d 4h 5s"},  // example
    {"8d Jd Qd 3c 5s", 49, "8d Jd Qd"},
    {"9c Qc Kc 2d 4h", 49, "9c Qc Kc"},
    {"8s 9s Js 2h 4d", 50, "8s 9s Js"},
    {"5h 6h 7h Kc 2d", 51, "5h 6h 7h"},
    // suited high cards: the two highest first, an ace after
    {"Qd Kd 3c 5h 7s", 52, "Qd Kd"},
    {"Ac Jd Kd 4s 6h", 52, "Jd Kd"},
    {"Kh Ah Qs 3c Js", 53, "Qs Js"},  // example
    {"As Ks Qh Jh 5c", 53, "Qh Jh"},
    {"Jc Qd Kc 2s 5h", 54, "Jc Kc"},
    {"Ad Kc Qh Js 5c", 55, "Ad Kc Qh Js"},  // example
    {"As Ks Qh 5d 7c", 56, "As Ks"},  // example
    {"Ah Qh Kd 4c 7s", 57, "Ah Qh"},
    // three to a low straight flush
    {"4c 5c 7c Jd 2h", 58, "4c 5c 7c"},
    {"7d 9d Jd 2c 4s", 59, "7d 9d Jd"},
    {"Ah 3h 5h 9c Td", 60, "Ah 3h 5h"},  // example
    {"2h 3h 4h 9c Kd", 61, "2h 3h 4h"},  // example: not the king
    // unsuited high cards and a suited ten
    {"9h Jd Qs Kc 5h", 62, "9h Jd Qs Kc"},  // example
    {"Ad Tc Qh Ks 4s", 63, "Ad Tc Qh Ks"},
    {"Jc Qd Ks 3h 5c", 64, "Jc Qd Ks"},
    {"Jh Th 4c 6d 8s", 65, "Jh Th"},  // example
    {"Js Ts Kh 3c 5d", 66, "Js Ts"},  // example: beats the unsuited king
    {"Qc Tc Kd 3h 5s", 67, "Qc Kd"},  // example
    {"Qs Ts Jh 3c 5d", 67, "Qs Jh"},  // example
    {"Ah Qs Jd 4c 7s", 68, "Qs Jd"},  // example: the ace is discarded
    {"Qc Tc 4d 3h 5s", 69, "Qc Tc"},  // example
    {"Ah Qs Ts 3c 5d", 69, "Qs Ts"},  // example: the ace counts low
    {"Ac Kd 3h 6s 8c", 70, "Ac Kd"},
    {"Ks Ts 5d 7c 2h", 71, "Ks"},  // example: a king with a suited ten
    {"Ac 2d 3h 4s 9c", 71, "Ac"},  // example: no run from the ace
    {"2c 5d 7h 9s Jc", 71, "Jc"},  // example
    {"2d 4d 6d 8c 9s", 72, "2d 4d 6d"},
    {"2c 4d 6h 8s 9c", 73, ""},  // example
};

TEST(AdviseHand, EveryRowWithItsHold) {
    std::set<int> rows;
    for (const Case& c : chartCases) {
        SCOPED_TRACE(c.hand);
        const auto hand = shownHand(c.hand);
        const Advice advice = adviseHand(hand.values, hand.suits);
        EXPECT_EQ(advice.row, c.row);
        EXPECT_EQ(heldText(hand, advice.correctPlay), c.held);
        EXPECT_EQ(advice.tenAllowance, c.row == 38);
        EXPECT_EQ(advice.analysis, analyseHand(hand.values, hand.suits));
        rows.insert(c.row);
    }
    EXPECT_EQ(rows.size(), 73u) << "a chart row has no hand in the table";
}

}  // namespace
}  // namespace dw::test
