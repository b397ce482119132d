// Every machine's own classification of final hands against the plain rules of its published
// pay table (plain_rules.hpp), on every hand of its deck.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ev/parallel_for.hpp"
#include "ev/plain_rules.hpp"
#include "ev/report_text.hpp"
#include "ev/shared_tables.hpp"

namespace dw::test {
namespace {

TEST(MachineLines, EveryHandOfTheDeckLandsWhereThePlainRulesPutIt) {
    // The trainer's machine is checked against the game itself (tests/cards); bonus poker and
    // double bonus by their published tables. These have the rules the others do not: the
    // kickers, both orders of the kicker lines, the face-card fours, the pair of tens, the
    // deuces and the joker.
    for (const char* name : {"ddb96", "tdb97", "af85", "tob65", "fpdw", "jp"}) {
        const Machine& machine = machineNamed(name);
        SCOPED_TRACE(name);
        const int cards = machine.deckSize();
        const int tasks = cards - 4;
        std::vector<long> wrong(static_cast<std::size_t>(tasks));
        std::vector<std::string> firstWrong(static_cast<std::size_t>(tasks));
        parallelFor(0, tasks, [&](int task) {
            const Card e = task + 5;  // the highest card
            std::array<Card, 5> five{0, 0, 0, 0, e};
            for (five[3] = 4; five[3] < e; ++five[3]) {
                for (five[2] = 3; five[2] < five[3]; ++five[2]) {
                    for (five[1] = 2; five[1] < five[2]; ++five[1]) {
                        for (five[0] = 1; five[0] < five[1]; ++five[0]) {
                            if (machine.lineOfCards(five.data()) == plainLine(machine, five.data())) continue;
                            if (wrong[static_cast<std::size_t>(task)]++ == 0) {
                                firstWrong[static_cast<std::size_t>(task)] = cardsText(five);
                            }
                        }
                    }
                }
            }
        });
        for (int task = 0; task < tasks; ++task) {
            EXPECT_EQ(wrong[static_cast<std::size_t>(task)], 0) << "first: " << firstWrong[static_cast<std::size_t>(task)];
        }
    }
}

}  // namespace
}  // namespace dw::test
