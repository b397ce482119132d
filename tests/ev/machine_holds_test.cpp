// The fast counts of a hand's holds, from the tables and inclusion-exclusion, against every
// draw dealt card by card and scored by the plain rules, on the machines whose tables differ:
// the bonus family's kickers, the deuces, the joker.
#include <gtest/gtest.h>

#include <string>

#include "cards/shown_hand.hpp"
#include "ev/brute_force.hpp"
#include "ev/hold_pattern.hpp"
#include "ev/deal_values.hpp"
#include "ev/hand_report.hpp"
#include "ev/report_text.hpp"
#include "ev/shared_tables.hpp"

namespace dw::test {
namespace {

TEST(MachineHolds, TablesAgreeWithEveryDrawDealt) {
    struct Case {
        const char* machine;
        const char* hand;
        const char* hold;
    };
    const Case cases[] = {
        // the kicker drawn to four aces, or to three of them
        {"ddb96", "Ac Ad Ah As Kc", "HHHHD"},
        {"ddb96", "Ac Ad Ah 3s Kc", "HHHHD"},
        {"ddb96", "Ac Ad Ah 3s Kc", "HHHDD"},
        {"tdb97", "2c 2d 2h Ks 9c", "HHHDD"},
        {"af85", "Jc Jd Kh Ks 9c", "HHHHD"},
        // deuces: none, one, two, three and four of them held, and drawn to
        {"fpdw", "Th Jh Qh Kh 3c", "HHHHD"},
        {"fpdw", "2c 5h 6h 7h Kc", "HHHHD"},
        {"fpdw", "2c 2d 9h Th Kc", "HHHHD"},
        {"fpdw", "2c 2d 2h 7s Kc", "HHHDD"},
        {"fpdw", "2c 2d 2h 2s Kc", "HHHHD"},
        {"fpdw", "9c Qc Kc 8s Js", "HHHDH"},
        {"nsud", "3c 4c 5d 9h Ks", "HHHDD"},
        {"nsud", "Jh 7c 2d 4s 8d", "DDHDD"},
        // the joker held, drawn to, and in the deal
        {"jp", "Jk 9c Jc As 6s", "HHHDD"},
        {"jp", "Jk Kh Qh Jh 4c", "HHHHD"},
        {"jp", "Kc Kd 4h 9s Tc", "HHDDD"},
        {"jp", "Ac Kd 4h 9s Tc", "HDDDD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " " + c.hand + " " + c.hold);
        const Machine& machine = machineNamed(c.machine);
        const DealtCards cards = shownHand(c.hand).cards;
        const HeldSet held = heldFromPattern(c.hold);
        EXPECT_EQ(countHolds(sharedTables(machine), cards)[held], bruteForceHold(machine, cards, held));
    }
}

// Every hold of one hand of each wild family: the long draws of four and five cards go
// through the tables' entries of one card and none, with and without a wild card dealt.
TEST(MachineHolds, EveryHoldOfAWildHandAgreesWithEveryDrawDealt) {
    const std::pair<const char*, const char*> hands[] = {{"fpdw", "2c 9h Th Jh 9s"}, {"jp", "Jk 9h Th Jh 9s"}};
    for (const auto& [name, hand] : hands) {
        const Machine& machine = machineNamed(name);
        const DealtCards cards = shownHand(hand).cards;
        const HoldCounts fromTables = countHolds(sharedTables(machine), cards);
        for (HeldSet held = 0; held < holdCount; ++held) {
            SCOPED_TRACE(std::string(name) + " " + hand + " " + holdPattern(held));
            EXPECT_EQ(fromTables[held], bruteForceHold(machine, cards, held));
        }
    }
}

// The whole-game analysis values a deal's holds from one pay total per set: the same worths
// as the counts of every hold give, on every machine, for deals of all kinds.
TEST(MachineHolds, DealWorthsAreTheValuesOfTheCountedHolds) {
    for (const Machine& machine : namedMachines()) {
        SCOPED_TRACE(std::string(machine.name));
        const DrawTables& tables = sharedTables(machine);
        const PaySchedule pays = paysOf(machine);
        const DealValuer valuer(tables, pays);
        const std::vector<DealClass> deals = suitDistinctDeals(machine);
        long wrong = 0;
        for (std::size_t n = 0; n < deals.size(); n += 61) {
            const auto values = holdValues(countHolds(tables, deals[n].cards), pays, machine.deckSize());
            const HoldWorths worths = valuer.worths(deals[n].cards);
            for (HeldSet held = 0; held < holdCount; ++held) wrong += worths[held] != values[held].scaled();
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(valuer.denominator(), machine.deckSize() == 53 ? 8561520 : 7669695);
    }
}

// Holds worth exactly the same are told apart by how volatile they are, as the published
// tables of final hands do: the one with the larger mean square pay is the best.
TEST(MachineHolds, OfHoldsOfEqualValueTheMoreVolatileIsTheBest) {
    const Machine& joker = machineNamed("jp");
    const DealtCards cards = shownHand("9c Jc As 6s Jk").cards;
    const auto values = holdValues(countHolds(sharedTables(joker), cards), paysOf(joker), joker.deckSize());
    const HeldSet suitedWithJoker = heldFromPattern("HHDDH");
    const HeldSet aceWithJoker = heldFromPattern("DDHDH");
    EXPECT_EQ(values[suitedWithJoker].scaled(), values[aceWithJoker].scaled());
    EXPECT_GT(values[suitedWithJoker].scaledSquares(), values[aceWithJoker].scaledSquares());
    EXPECT_EQ(bestHold(values), suitedWithJoker);
    const auto order = holdsBestFirst(values);
    EXPECT_EQ(order[0], suitedWithJoker);
    EXPECT_EQ(order[1], aceWithJoker);
}

}  // namespace
}  // namespace dw::test
