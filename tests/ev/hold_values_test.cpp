#include "ev/hold_values.hpp"

#include <gtest/gtest.h>

#include <string>

#include "cards/shown_hand.hpp"
#include "ev/brute_force.hpp"
#include "ev/hold_pattern.hpp"
#include "ev/report_text.hpp"
#include "ev/shared_tables.hpp"

namespace dw::test {
namespace {

TEST(HoldValues, TablesAgreeWithEveryDrawDealt) {
    struct Case {
        const char* hand;
        const char* hold;
    };
    const Case cases[] = {
        // no discard
        {"Ts Js Qs Ks As", "HHHHH"},
        {"7s 7h 7d 2c 2s", "HHHHH"},
        // one: royal and straight-flush draws, an ace-low run, quads, the K Q J T with two tens
        {"Ts Js Qs Ks 2d", "HHHHD"},
        {"9d Td Jd Qd 9c", "HHHHD"},
        {"Ac 2d 3h 4s 9c", "HHHHD"},
        {"9s 9h 9d 9c Kd", "HHHHD"},
        {"Tc Ts Jd Qs Kh", "HDHHH"},
        {"Js Jh Qs Ks As", "HDHHH"},
        // two and three
        {"2h 3h 4h 9c Kd", "HHHDD"},
        {"7s 7h 7d 2c Ks", "HHHDD"},
        {"5s 5h 7d Tc Qs", "HHDDD"},
        {"As Ks Qh 5d 7c", "HHDDD"},
        {"Jh Th 4c 6d 8s", "HHDDD"},
        // four
        {"Ks Ts 5d 7c 2h", "HDDDD"},
        {"3c 9d Ah 6s Tc", "DDHDD"},
        // five: from nothing, and from a four-card royal whose cards the draw can no longer bring
        {"2c 4d 6h 8s 9c", "DDDDD"},
        {"Ah Kh Qh Jh 9c", "DDDDD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + c.hold);
        const DealtCards cards = shownHand(c.hand).cards;
        const HeldSet held = heldFromPattern(c.hold);
        EXPECT_EQ(countHolds(sharedTables(), cards)[held], bruteForceHold(cards, held));
    }
}

TEST(HoldValues, EveryHoldOfAHandAgreesWithEveryDrawDealt) {
    // Suited high cards, a pair and a gapped run, so the holds differ in every line.
    const DealtCards cards = shownHand("Qh 9s Jh Qc Th").cards;
    const HoldCounts fromTables = countHolds(sharedTables(), cards);
    for (HeldSet held = 0; held < holdCount; ++held) {
        SCOPED_TRACE(holdPattern(held));
        EXPECT_EQ(fromTables[held], bruteForceHold(cards, held));
    }
}

// The single-hand pass over the deck and the tables are two ways to the same counts.
TEST(HoldValues, DeckPassAgreesWithTheTables) {
    const char* const hands[] = {"Ts Js Qs Ks 2d", "Tc Ts Jd Qs Kh", "9s 9h 9d 9c Kd", "2c 4d 6h 8s 9c",
                                 "Ac 2d 3h 4s 9c"};
    for (const char* hand : hands) {
        SCOPED_TRACE(hand);
        const DealtCards cards = shownHand(hand).cards;
        EXPECT_EQ(countHoldsByDeckPass(cards), countHolds(sharedTables(), cards));
    }
}

TEST(HoldValues, ValuesWorkedOutByHand) {
    struct Case {
        const char* hand;
        const char* hold;
        std::int64_t paid;  // per coin, over every draw
        std::int64_t draws;
    };
    const Case cases[] = {
        {"Ah Kh Qh Jh Th", "HHHHH", 800, 1},
        {"2c 4d 6h 8s 9c", "HHHHH", 0, 1},
        // every draw keeps the four nines
        {"9s 9h 9d 9c Kd", "HHHHD", 25 * 47, 47},
        // As royal, 9s straight flush, three 9s and three aces straights, seven spades
        // flushes, nine jacks, queens and kings high pairs
        {"Ts Js Qs Ks 2d", "HHHHD", 800 + 50 + 3 * 4 + 3 * 4 + 7 * 6 + 9 * 1, 47},
        // eight cards make the straight, nine the high pair; either ten keeps the same draws
        {"Tc Ts Jd Qs Kh", "HDHHH", 8 * 4 + 9, 47},
        {"Tc Ts Jd Qs Kh", "DHHHH", 8 * 4 + 9, 47},
    };
    const PaySchedule schedule = defaultPaySchedule();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + c.hold);
        const HeldSet held = heldFromPattern(c.hold);
        const HoldValue value = holdValue(countHolds(sharedTables(), shownHand(c.hand).cards)[held], held, schedule);
        EXPECT_EQ(value.paid, c.paid);
        EXPECT_EQ(value.draws(), c.draws);
    }
}

TEST(HoldValues, HoldMasksAndHeldSetsNameTheSamePositions) {
    struct Case {
        HoldMask mask;  // 1 discards
        const char* pattern;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, "HHHHH"},
        {{1, 1, 1, 1, 1}, "DDDDD"},
        {{1, 0, 0, 0, 0}, "DHHHH"},
        {{0, 1, 0, 1, 1}, "HDHDD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(holdPattern(heldSetOf(c.mask)), c.pattern);
        EXPECT_EQ(holdMaskOf(heldFromPattern(c.pattern)), c.mask);
    }
}

TEST(HoldValues, BestHoldIsTheFirstOfTheHighestValue) {
    std::array<HoldValue, holdCount> values{};
    for (HeldSet held = 0; held < holdCount; ++held) values[held] = {held % 7, 5};
    // 6/C(47,5) is reached first at HeldSet 6; a larger value with fewer draws beats it.
    EXPECT_EQ(bestHold(values), 6);
    values[20] = {1, 0};
    EXPECT_EQ(bestHold(values), 20);
}

}  // namespace
}  // namespace dw::test
