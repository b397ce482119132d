// The rows a machine's final hands land on: the trainer's own machine exactly as its pay
// table has always scored, labelled and counted them, and every other machine by its lines.
#include "cards/result_rows.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cards/hand_category.hpp"
#include "cards/named_machines.hpp"
#include "cards/pay_table.hpp"
#include "cards/session_stats.hpp"
#include "cards/shown_hand.hpp"

namespace dw::test {
namespace {

// Every deal of 52 cards, against the classification and the pay table the plain game was
// built on: the row it lands on is the category's Game History count, with its label, its
// coins and its tones.
TEST(ResultRows, TheTrainersMachineScoresEveryHandAsItsPayTable) {
    const Machine& machine = jacksOrBetter96();
    const ResultRows rows = resultRowsOf(machine);
    ASSERT_EQ(rows.count, 11);
    std::array<int, 11> seenByCategory{};
    std::array<Card, 5> five{};
    for (five[0] = 1; five[0] <= 52; ++five[0]) {
        for (five[1] = five[0] + 1; five[1] <= 52; ++five[1]) {
            for (five[2] = five[1] + 1; five[2] <= 52; ++five[2]) {
                for (five[3] = five[2] + 1; five[3] <= 52; ++five[3]) {
                    for (five[4] = five[3] + 1; five[4] <= 52; ++five[4]) {
                        const ShownHand hand = shownHand(five);
                        const HandCategory category = classifyHand(hand.values, hand.suits);
                        GameHistory history;
                        ++history.count(category);
                        const int row = resultRowOfCards(machine, rows, five.data());
                        ASSERT_EQ(history.count(row), 1) << cardText(five[0]) << cardText(five[4]);
                        ++seenByCategory[static_cast<std::size_t>(category)];
                    }
                }
            }
        }
    }
    for (int c = 0; c < 11; ++c) {
        const auto category = static_cast<HandCategory>(c);
        SCOPED_TRACE(categoryName(category));
        EXPECT_GT(seenByCategory[static_cast<std::size_t>(c)], 0);
        GameHistory history;
        ++history.count(category);
        int row = 0;
        while (history.count(row) == 0) ++row;
        const PayRow& paid = payRow(category);
        EXPECT_EQ(rows[row].label, paid.label);
        EXPECT_EQ(rows[row].netCoins, paid.netCoins);
        EXPECT_EQ(rows[row].payoutTones, paid.payoutTones);
        EXPECT_EQ(rows[row].jackpot, category == HandCategory::RoyalFlush);
    }
}

TEST(ResultRows, EveryMachinesLabelsFitTheirPlaces) {
    for (const Machine& machine : namedMachines()) {
        SCOPED_TRACE(std::string(machine.name));
        const ResultRows rows = resultRowsOf(machine);
        // A row a line, and the low pair apart wherever some pair pays; the Game History has
        // room for sixteen.
        const bool pairPays = machine.family != MachineFamily::DeucesWild;
        EXPECT_EQ(rows.count, machine.lineCount + (pairPays ? 1 : 0));
        EXPECT_LE(rows.count, 16);
        EXPECT_EQ(rows.lowPairRow, pairPays ? machine.lineCount - 1 : -1);
        for (int i = 0; i < rows.count; ++i) {
            SCOPED_TRACE(rows[i].label);
            EXPECT_EQ(rows[i].label.size(), 13u);
            EXPECT_LE(rows[i].historyName.size(), 11u);
            EXPECT_FALSE(rows[i].historyName.empty());
            EXPECT_EQ(rows[i].jackpot, i == 0);
        }
    }
}

TEST(ResultRows, WildCardsAndKickersLandOnTheirLines) {
    struct Case {
        std::string_view machine;
        std::string_view cards;
        std::string_view label;
        int netCoins;
        int payoutTones;
    };
    const Case cases[] = {
        {"fpdw", "2c 2d 2h 2s 5c", " FOUR DEUCES ", 995, 200},
        {"fpdw", "Ts Js Qs Ks As", " ROYAL FLUSH ", 3995, 0},
        {"fpdw", "2s Js Qs Ks As", " WILD  ROYAL ", 120, 125},
        {"fpdw", "2s 9c 9d 9h 2d", "FIVE OF A KND", 70, 75},
        {"fpdw", "2s 5c 6c 7c 8c", " STRT. FLUSH ", 40, 45},
        {"fpdw", "2s 9c 9d Kh 4d", " 3 OF A KIND ", 0, 5},
        // No pair pays on deuces wild: two of them are nothing, and no low pair row.
        {"fpdw", "Ks Kc 9d 9h 4d", "   NOTHING   ", -5, 0},
        {"nsud", "2s 9c 9d 9h 4d", " 4 OF A KIND ", 15, 20},
        {"jp", "Jk As Ks Qs Js", " WILD  ROYAL ", 495, 200},
        {"jp", "Jk 5c 5d 5h 5s", "FIVE OF A KND", 995, 200},
        {"jp", "Jk Kc 3d 8h 9s", "  HIGH PAIR  ", 0, 5},
        {"jp", "Jk Qc 3d 8h 9s", "   LOW PAIR  ", -5, 0},
        {"jp", "Qd Qc 3d 8h 9s", "   LOW PAIR  ", -5, 0},
        {"jp", "Qd Jc 3d 8h 9s", "   NOTHING   ", -5, 0},
        {"ddb96", "Ac Ad Ah As 3c", " 4 ACES + 2-4", 1995, 200},
        {"ddb96", "Ac Ad Ah As 7c", "  4 OF ACES  ", 795, 200},
        {"ddb96", "4c 4d 4h 4s Ac", " 4 2-4 + A-4 ", 795, 200},
        {"ddb96", "9c 9d 9h 9s Ac", "  4 OF 5-K   ", 245, 200},
        {"ddb96", "Kc Kd 9h 9s 9c", " FULL  HOUSE ", 40, 45},
        {"tob65", "Tc Td 3h 8s 9c", "  HIGH PAIR  ", 0, 5},
        {"tob65", "9c 9d 3h 8s Kc", "   LOW PAIR  ", -5, 0},
        {"af85", "Jc Jd Jh Js 2c", "  4 OF J-K   ", 195, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " " + std::string(c.cards));
        const Machine& machine = *findMachine(c.machine);
        const ResultRows rows = resultRowsOf(machine);
        const ShownHand hand = shownHand(c.cards);
        const ResultRow& row = rows[resultRowOfCards(machine, rows, hand.cards.data())];
        EXPECT_EQ(row.label, c.label);
        EXPECT_EQ(row.netCoins, c.netCoins);
        EXPECT_EQ(row.payoutTones, c.payoutTones);
    }
}

TEST(ResultRows, TheJackpotIsWhatTheRoyalFlushReturns) {
    EXPECT_EQ(jackpotCoins(jacksOrBetter96()), 4000);
    Machine smaller = jacksOrBetter96();
    smaller.lines[0].perCoin = 250;
    EXPECT_EQ(jackpotCoins(smaller), 1250);
    EXPECT_TRUE(resultRowsOf(smaller)[0].jackpot);
    // A pay table that pays nothing for it has no jackpot to show.
    smaller.lines[0].perCoin = 0;
    EXPECT_FALSE(resultRowsOf(smaller)[0].jackpot);
    EXPECT_EQ(resultRowsOf(smaller)[0].netCoins, -5);
}

}  // namespace
}  // namespace dw::test
