#include "cards/machine.hpp"

#include <gtest/gtest.h>

#include <string>

#include "cards/hand_category.hpp"
#include "cards/named_machines.hpp"
#include "cards/shown_hand.hpp"

namespace dw::test {
namespace {

std::string lineName(const Machine& machine, const char* hand) {
    const auto cards = shownHand(hand).cards;
    return std::string(machine.lines[static_cast<std::size_t>(machine.lineOfCards(cards.data()))].name);
}

// The trainer's machine is the game: every one of the 2,598,960 hands lands on the line of
// the category the game scores it as.
TEST(Machine, TheTrainersMachinePaysEveryHandAsTheGameDoes) {
    const Machine& machine = jacksOrBetter96();
    using enum HandCategory;
    const auto expectedName = [](HandCategory category) -> std::string {
        switch (category) {
            case RoyalFlush: return "royal flush";
            case StraightFlush: return "straight flush";
            case FourOfAKind: return "four of a kind";
            case FullHouse: return "full house";
            case Flush: return "flush";
            case Straight: return "straight";
            case ThreeOfAKind: return "three of a kind";
            case TwoPair: return "two pair";
            case HighPair: return "high pair";
            default: return "nothing (low pair included)";
        }
    };
    long wrong = 0;
    std::string firstWrong;
    std::array<Card, 5> cards{};
    for (cards[0] = 1; cards[0] <= 52; ++cards[0]) {
        for (cards[1] = cards[0] + 1; cards[1] <= 52; ++cards[1]) {
            for (cards[2] = cards[1] + 1; cards[2] <= 52; ++cards[2]) {
                for (cards[3] = cards[2] + 1; cards[3] <= 52; ++cards[3]) {
                    for (cards[4] = cards[3] + 1; cards[4] <= 52; ++cards[4]) {
                        const ShownHand hand = shownHand(cards);
                        const std::string want = expectedName(classifyHand(hand.values, hand.suits));
                        const int line = machine.lineOfCards(cards.data());
                        if (machine.lines[static_cast<std::size_t>(line)].name == want) continue;
                        if (wrong++ == 0) firstWrong = heldText(hand, holdAll);
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first: " << firstWrong;
}

// Hands at the edges of each family's lines: the value and the kicker of a four of a kind,
// the lowest paying pair, the wild cards standing in for what the hand needs.
TEST(Machine, FinalHandsLandOnTheirMachinesLines) {
    struct Case {
        const char* machine;
        const char* hand;
        const char* line;
    };
    const Case cases[] = {
        // the lowest paying pair
        {"tob65", "Tc Ts 2d 5h 8c", "tens or better"},
        {"tob65", "9c 9s 2d 5h Kc", "nothing (low pair included)"},
        {"job85", "Tc Ts 2d 5h 8c", "nothing (low pair included)"},
        {"jp", "Kc Ks 2d 5h 8c", "kings or better"},
        {"jp", "Qc Qs 2d 5h 8c", "nothing (low pair included)"},
        // four of a kind by value and by the card beside it
        {"bp85", "Ac Ad Ah As 2c", "four aces"},
        {"bp85", "4c 4d 4h 4s Kc", "four 2-4"},
        {"bp85", "5c 5d 5h 5s Kc", "four 5-K"},
        {"ddb96", "Ac Ad Ah As 4c", "four aces with 2-4"},
        {"ddb96", "Ac Ad Ah As 5c", "four aces"},
        {"ddb96", "2c 2d 2h 2s Ac", "four 2-4 with A-4"},
        {"ddb96", "3c 3d 3h 3s 2c", "four 2-4 with A-4"},
        {"ddb96", "3c 3d 3h 3s 5c", "four 2-4"},
        {"tdb97", "Ac Ad Ah As 2c", "four aces with 2-4"},
        {"tdb97", "4c 4d 4h 4s Ac", "four 2-4 with A-4"},
        {"tdb97", "Kc Kd Kh Ks 2c", "four 5-K"},
        {"af85", "Jc Jd Jh Js 2c", "four J-K"},
        {"af85", "Tc Td Th Ts 2c", "four 2-10"},
        {"bpd96", "7c 7d 7h 7s 2c", "four of a kind"},
        // deuces: the natural royal needs no deuce, four deuces beat all but it, a deuce fills
        // the straight and the flush, two pairs and a deuce are a full house, a pair is nothing
        {"fpdw", "Th Jh Qh Kh Ah", "natural royal flush"},
        {"fpdw", "2c 2d 2h 2s 9c", "four deuces"},
        {"fpdw", "2c Jh Qh Kh Ah", "wild royal flush"},
        {"fpdw", "2c 2d 2h Kh Ah", "wild royal flush"},
        {"fpdw", "2c 2d 9h 9s 9c", "five of a kind"},
        {"fpdw", "2c 2d 2h 9s 9c", "five of a kind"},
        {"fpdw", "2c Ah 3h 4h 5h", "straight flush"},
        {"fpdw", "2c 2d 5h 6h 9h", "straight flush"},
        {"fpdw", "2c 2d 5h 5s Kh", "four of a kind"},
        {"fpdw", "2c 2d 5h 6s 9h", "straight"},
        {"fpdw", "2c 5d 5h 9s 9h", "full house"},
        {"fpdw", "2c 3h 7h 9h Kh", "flush"},
        {"fpdw", "2c Ad 3h 4s 5h", "straight"},
        {"fpdw", "2c Td Jh Qs Ah", "straight"},
        {"fpdw", "2c Kd Kh 8s 9h", "three of a kind"},
        {"fpdw", "2c Kd 3h 8s 9h", "nothing"},
        {"fpdw", "Kc Kd 3h 3s 9h", "nothing"},
        {"nsud", "2c 2d 2h 7s 9c", "four of a kind"},
        // the joker
        {"jp", "Jk Kh Qh Jh Th", "wild royal flush"},
        {"jp", "Jk 9c 9d 9h 9s", "five of a kind"},
        {"jp", "Jk 9c 9d 9h 2s", "four of a kind"},
        {"jp", "Jk 9c 9d 3h 3s", "full house"},
        {"jp", "Jk 2h 3h 4h 5h", "straight flush"},
        {"jp", "Jk 2h 6h 9h Kh", "flush"},
        {"jp", "Jk Ac 2h 4s 5d", "straight"},
        {"jp", "Jk 9c 9d 3h 4s", "three of a kind"},
        {"jp", "Jk Ac 2h 7s 9d", "kings or better"},
        {"jp", "Jk Qc 2h 7s 9d", "nothing (low pair included)"},
        {"jp", "Kc Kd 3h 3s 9h", "two pair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " " + c.hand);
        const Machine* machine = findMachine(c.machine);
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(lineName(*machine, c.hand), c.line);
    }
}

TEST(Machine, FoundByLongOrShortNameInAnyCaseWithOrWithoutBlanks) {
    EXPECT_EQ(findMachine("9/6 jacks or better"), &jacksOrBetter96());
    EXPECT_EQ(findMachine("JOB96"), &jacksOrBetter96());
    EXPECT_EQ(findMachine("9/6JacksOrBetter"), &jacksOrBetter96());
    ASSERT_NE(findMachine("  9/6 Double  Double Bonus "), nullptr);
    EXPECT_EQ(findMachine("double double bonus 9/6"), nullptr);  // words in another order are another name
    EXPECT_EQ(findMachine("NotSoUglyDeucesWild")->shortName, "nsud");
    EXPECT_EQ(findMachine("Joker Poker")->deckSize(), 53);
    EXPECT_EQ(findMachine("jacks"), nullptr);
    EXPECT_EQ(findMachine(""), nullptr);
    // Every name and short name is one machine's only.
    for (const Machine& machine : namedMachines()) {
        SCOPED_TRACE(std::string(machine.name));
        EXPECT_EQ(findMachine(machine.name), &machine);
        EXPECT_EQ(findMachine(machine.shortName), &machine);
        EXPECT_EQ(machine.lines[static_cast<std::size_t>(machine.nothingLine())].perCoin, 0);
        EXPECT_LE(machine.lineCount, maxPayLines);
    }
}

}  // namespace
}  // namespace dw::test
