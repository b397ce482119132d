// The rules page: the trainer's own machine as it always was, every other machine named with
// its wild cards and every pay line, within the page's twelve rows.
#include "help/rules_page.hpp"

#include <gtest/gtest.h>

#include <string>

#include "cards/named_machines.hpp"

namespace dw::test {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
    return text;
}

TEST(RulesPage, TheTrainersMachineKeepsItsPage) {
    const std::vector<std::string> lines = rulesOf(jacksOrBetter96());
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.front(), "DEALWISE simulates nonprogressive, nothing wild, no gimmicks,");
    EXPECT_EQ(lines.back(), "and Full House = 9.");
    // The same pays given by hand are the same machine; other pays are not.
    Machine copy = jacksOrBetter96();
    EXPECT_EQ(rulesOf(copy), lines);
    copy.lines[3].perCoin = 8;
    EXPECT_NE(rulesOf(copy), lines);
    EXPECT_FALSE(paysAsTheTrainersMachine(*findMachine("job85")));
}

TEST(RulesPage, EveryOtherMachineIsNamedWithItsPays) {
    for (const Machine& machine : namedMachines()) {
        if (paysAsTheTrainersMachine(machine)) continue;
        SCOPED_TRACE(std::string(machine.name));
        const std::vector<std::string> lines = rulesOf(machine);
        EXPECT_LE(lines.size(), rulesPageLines);
        for (const std::string& line : lines) EXPECT_LE(line.size(), rulesPageWidth) << line;
        const std::string text = joined(lines);
        EXPECT_NE(text.find("on a " + std::string(machine.name) + " machine"), std::string::npos) << text;
        for (int line = 0; line < machine.payingLineCount(); ++line) {
            const std::string pay = "=" + std::to_string(machine.lines[static_cast<std::size_t>(line)].perCoin);
            EXPECT_NE(text.find(pay), std::string::npos) << pay;
        }
    }
    EXPECT_NE(joined(rulesOf(*findMachine("fpdw"))).find("the four deuces wild"), std::string::npos);
    EXPECT_NE(joined(rulesOf(*findMachine("jp"))).find("53 cards with the joker wild"), std::string::npos);
    EXPECT_NE(joined(rulesOf(*findMachine("ddb96"))).find("Four Aces with 2-4=400"), std::string::npos);
    EXPECT_NE(joined(rulesOf(*findMachine("jp"))).find("Kings or Better=1, Two Pair=1, Three of a Kind=2"),
              std::string::npos);
}

}  // namespace
}  // namespace dw::test
