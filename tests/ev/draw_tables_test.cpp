#include "ev/draw_tables.hpp"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>

#include "cards/hand_category.hpp"
#include "ev/parallel_for.hpp"
#include "ev/shared_tables.hpp"

namespace dw::test {
namespace {

std::string setText(const int* cards, int size) {
    std::string text;
    for (int i = 0; i < size; ++i) text += std::to_string(cards[i] + 1) + " ";
    return text;
}

// The tables keep one entry for many sets of cards: every one of the 270,725 sets of four
// must find there what its own 48 completions are, scored by the game's rules.
TEST(DrawTables, EveryFourCardSetFindsItsOwnCompletions) {
    const DrawTables& tables = sharedTables();
    std::atomic<long> wrong{0};
    std::array<std::string, deckSize> firstWrong{};
    parallelFor(0, deckSize, [&](int d) {
        for (int c = 0; c < d; ++c) {
            for (int b = 0; b < c; ++b) {
                for (int a = 0; a < b; ++a) {
                    const int four[4] = {a, b, c, d};
                    LineCounts expected{};
                    for (int x = 0; x < deckSize; ++x) {
                        if (x == a || x == b || x == c || x == d) continue;
                        FiveValues values{};
                        FiveSuits suits{};
                        const int five[5] = {a, b, c, d, x};
                        for (int i = 0; i < 5; ++i) {
                            values[i] = cardValue(five[i] + 1);
                            suits[i] = cardSuit(five[i] + 1);
                        }
                        ++expected[static_cast<int>(payLineOf(classifyHand(values, suits)))];
                    }
                    if (tables.countsOfCards(four, 4) != expected) {
                        if (firstWrong[d].empty()) firstWrong[d] = setText(four, 4);
                        ++wrong;
                    }
                }
            }
        }
    });
    EXPECT_EQ(wrong.load(), 0);
    for (const std::string& set : firstWrong) EXPECT_EQ(set, "");
}

// Each hand containing a set of k cards contains 5 - k of its sets of k + 1: for every set of
// up to three cards of the deck, its entry must agree with the entries of all the sets one
// card larger. The sets checked, and the first that disagrees.
struct SmallerSets {
    long checked = 0;
    long wrong = 0;
    std::string firstWrong;
};

SmallerSets checkSmallerSets(const DrawTables& tables, int cardsInDeck) {
    SmallerSets result;
    int cards[4] = {};
    const auto check = [&](int size) {
        LineCounts larger{};
        int grown[4] = {};
        for (int i = 0; i < size; ++i) grown[i] = cards[i];
        for (int x = 0; x < cardsInDeck; ++x) {
            bool inSet = false;
            for (int i = 0; i < size; ++i) inSet = inSet || cards[i] == x;
            if (inSet) continue;
            grown[size] = x;
            const LineCounts& counts = tables.countsOfCards(grown, size + 1);
            for (int line = 0; line < maxPayLines; ++line) larger[line] += counts[line];
        }
        LineCounts own = tables.countsOfCards(cards, size);
        for (int line = 0; line < maxPayLines; ++line) own[line] *= 5 - size;
        ++result.checked;
        if (own != larger) {
            if (result.firstWrong.empty()) result.firstWrong = setText(cards, size);
            ++result.wrong;
        }
    };
    check(0);
    for (cards[0] = 0; cards[0] < cardsInDeck; ++cards[0]) {
        check(1);
        for (cards[1] = 0; cards[1] < cards[0]; ++cards[1]) {
            check(2);
            for (cards[2] = 0; cards[2] < cards[1]; ++cards[2]) check(3);
        }
    }
    return result;
}

// The hands the empty set is in: every hand of the deck, once.
long handsOfTheEmptySet(const DrawTables& tables) {
    long hands = 0;
    for (const std::int32_t count : tables.countsOfCards(nullptr, 0)) hands += count;
    return hands;
}

TEST(DrawTables, EverySmallerSetAgreesWithTheSetsOneCardLarger) {
    const SmallerSets sets = checkSmallerSets(sharedTables(), deckSize);
    EXPECT_EQ(sets.checked, 1 + 52 + 1326 + 22100);
    EXPECT_EQ(sets.wrong, 0) << "first: " << sets.firstWrong;
    EXPECT_EQ(handsOfTheEmptySet(sharedTables()), 2598960);
}

// With wild cards the tables key a set by how many wild cards it has: every set of four of
// the deuces' and the joker's decks must still find its own completions there, by the
// machine's classification, and every smaller set the sum of the sets one card larger.
TEST(DrawTables, WildCardSetsFindTheirOwnCompletionsAndAgreeWithLargerSets) {
    for (const char* name : {"fpdw", "jp"}) {
        const Machine& machine = machineNamed(name);
        SCOPED_TRACE(name);
        const DrawTables& tables = sharedTables(machine);
        const int cards = machine.deckSize();
        std::atomic<long> wrong{0};
        parallelFor(0, cards, [&](int d) {
            for (int c = 0; c < d; ++c) {
                for (int b = 0; b < c; ++b) {
                    for (int a = 0; a < b; ++a) {
                        const int four[4] = {a, b, c, d};
                        LineCounts expected{};
                        for (int x = 0; x < cards; ++x) {
                            if (x == a || x == b || x == c || x == d) continue;
                            const Card five[5] = {a + 1, b + 1, c + 1, d + 1, x + 1};
                            ++expected[static_cast<std::size_t>(machine.lineOfCards(five))];
                        }
                        if (tables.countsOfCards(four, 4) != expected) ++wrong;
                    }
                }
            }
        });
        EXPECT_EQ(wrong.load(), 0);
        const SmallerSets sets = checkSmallerSets(tables, cards);
        EXPECT_EQ(sets.wrong, 0) << "first: " << sets.firstWrong;
        EXPECT_EQ(handsOfTheEmptySet(tables), static_cast<long>(choose(cards, 5)));
    }
}

}  // namespace
}  // namespace dw::test
