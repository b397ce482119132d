// The game on machines other than its own: the joker dealt, painted and paid, the machine's
// labels and coins, its rows on the Game History, its jackpot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/named_machines.hpp"
#include "session/play_table.hpp"

namespace dw::test {
namespace {

constexpr int coinHertz = 200;

// The losing buzz, 70 Hz for 3 ticks (WRONG PLAY!'s is 70 Hz for 15).
int losingBuzzes(const PlayTable& table) {
    int count = 0;
    for (const ToneRecord& tone : table.pc.speaker.tones) count += tone.hertz == 70 && tone.ticks == 3;
    return count;
}
constexpr unsigned char star = 15;

const Machine& machineNamed(std::string_view name) {
    const Machine* machine = findMachine(name);
    if (machine == nullptr) throw std::invalid_argument("no machine " + std::string(name));
    return *machine;
}

// One hand from the deal to the settle: the holds as keys, pressed once the prompts are up.
void playHand(PlayTable& table, std::string_view keys) {
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater(keys);
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
}

TEST(OtherMachines, TheJokerIsDealtPaintedAndPlayedLikeAnyCard) {
    PlayTable table;
    table.game.rules.machine = &machineNamed("joker poker");
    table.scriptDeal("Jk As Ks Qs 4c | Js 2d 3d 4d 5d", jokerDeckSize);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);

    EXPECT_EQ(table.text(2, 31, 20), "JACKPOT = 4000 COINS");
    // The joker's face, laid out as a ten's: JK where 10 stands, a star where a suit does,
    // in red, in the black frame.
    EXPECT_EQ(table.text(5, 13, 8), std::string("\xB3JK   ") + char(star) + "\xB3");
    EXPECT_EQ(table.text(8, 13, 8), std::string("\xB3") + char(star) + "   JK\xB3");
    for (int column : {14, 15, 19}) EXPECT_EQ(table.foreground(5, column), color::red) << column;
    for (int column : {14, 18, 19}) EXPECT_EQ(table.foreground(8, column), color::red) << column;
    EXPECT_EQ(table.foreground(5, 13), color::black);
    EXPECT_EQ(table.game.table.hand.slot(1), jokerCard);
    EXPECT_EQ(table.game.table.shownSuits[0], jokerShownSuit);
    EXPECT_FALSE(table.game.table.deck.available(jokerCard));

    // Hold the joker and the three spades; the four of clubs gets the jack of spades.
    table.pressLater("cvbn ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    EXPECT_EQ(table.text(13, 35, 13), " WILD  ROYAL ");
    EXPECT_EQ(table.game.stats.coinsWon, 495);
    EXPECT_EQ(table.game.stats.history.count(2), 1);
    EXPECT_EQ(table.tonesOf(coinHertz), 200);
}

TEST(OtherMachines, EachMachinePaysAndLabelsByItsOwnLines) {
    struct Case {
        std::string_view machine;
        std::string_view ten;
        std::string_view keys;  // the holds
        std::string_view label;
        int coins;
        int row;  // of the Game History
        int coinTones;
        bool buzz;
    };
    const Case cases[] = {
        // Four deuces drawn to: the deuce of clubs and of spades held, two more come.
        {"fpdw", "2c 2s 7h 9d Kc | 2d 2h 3c 4c 5c", "cv ", " FOUR DEUCES ", 995, 1, 200, false},
        {"fpdw", "2c 9s 9h 9d Kc | 9c Th 3c 4c 5c", "cvbn ", "FIVE OF A KND", 70, 3, 75, false},
        // Two pair pays nothing on deuces wild.
        {"fpdw", "Kc Ks 9h 9d 3c | 4d Th 3c 4c 5c", "cvbn ", "   NOTHING   ", -5, 10, 0, true},
        {"ddb96", "Ac Ad Ah As 7c | 3c Th 3d 4c 5c", "cvbn ", " 4 ACES + 2-4", 1995, 2, 200, false},
        {"job85", "Kc Kd Kh 7s 7c | 3c Th 3d 4c 5c", "cvbnm ", " FULL  HOUSE ", 35, 3, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + ": " + std::string(c.ten));
        PlayTable table;
        const Machine* machine = findMachine(c.machine);
        ASSERT_NE(machine, nullptr);
        table.game.rules.machine = machine;
        table.scriptDeal(c.ten);
        playHand(table, c.keys);
        EXPECT_EQ(table.text(13, 35, 13), c.label);
        EXPECT_EQ(table.game.stats.coinsWon, c.coins);
        EXPECT_EQ(table.game.stats.handsPlayed, 1);
        EXPECT_EQ(table.game.stats.history.count(c.row), 1);
        EXPECT_EQ(table.game.stats.history.total(), 1);
        EXPECT_EQ(table.tonesOf(coinHertz), c.coinTones);
        EXPECT_EQ(losingBuzzes(table), c.buzz ? 1 : 0);
    }
}

TEST(OtherMachines, TheGameHistoryListsTheMachinesRowsInTheSameLayout) {
    struct Case {
        std::string_view machine;
        std::vector<std::string_view> lines;  // the rows, down the first column, then the second
    };
    const Case cases[] = {
        {"fpdw",
         {"ROYAL FLUSH =  1 ", "4 DEUCES    =  2 ", "WILD ROYAL  =  3 ", "5 OF A KIND =  4 ", "STRT FLUSH  =  5 ",
          "4 OF A KIND =  6 ", "FULL HOUSE  =  7 ", "FLUSH       =  8 ", "STRAIGHT    =  9 ", "3 OF A KIND =  10 ",
          "NOTHING     =  11 "}},
        {"ddb96",
         {"ROYAL FLUSH =  1 ", "STRT FLUSH  =  2 ", "4 ACES+2-4  =  3 ", "4 OF ACES   =  4 ", "4 2-4 + A-4 =  5 ",
          "4 OF 2-4    =  6 ", "4 OF 5-K    =  7 ", "FULL HOUSE  =  8 ", "FLUSH       =  9 ", "STRAIGHT    =  10 ",
          "3 OF A KIND =  11 ", "TWO PAIR    =  12 ", "HIGH PAIR   =  13 ", "LOW PAIR    =  14 ", "NOTHING     =  15 "}},
        {"jp",
         {"ROYAL FLUSH =  1 ", "5 OF A KIND =  2 ", "WILD ROYAL  =  3 ", "STRT FLUSH  =  4 ", "4 OF A KIND =  5 ",
          "FULL HOUSE  =  6 ", "FLUSH       =  7 ", "STRAIGHT    =  8 ", "3 OF A KIND =  9 ", "TWO PAIR    =  10 ",
          "HIGH PAIR   =  11 ", "LOW PAIR    =  12 ", "NOTHING     =  13 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        PlayTable table;
        table.game.rules.machine = &machineNamed(c.machine);
        SessionStats& stats = table.game.stats;
        for (std::size_t i = 0; i < c.lines.size(); ++i) stats.history.counts[i] = static_cast<int>(i) + 1;
        table.typeNow("z");
        ASSERT_EQ(table.step(Entry::GameHistory), Entry::OptionsMenu);
        const int firstColumnRows = static_cast<int>(c.lines.size() + 1) / 2;
        for (int i = 0; i < static_cast<int>(c.lines.size()); ++i) {
            const bool second = i >= firstColumnRows;
            const int row = 12 + (second ? i - firstColumnRows : i);
            const int column = second ? 45 : 19;
            const std::string_view line = c.lines[static_cast<std::size_t>(i)];
            EXPECT_EQ(table.text(row, column, static_cast<int>(line.size())), line) << row << "," << column;
            EXPECT_EQ(table.foreground(row, column), color::blue);
        }
        // Nothing more than the machine's rows, and the totals in their place.
        const int lastRow = 12 + firstColumnRows;
        for (int row = lastRow; row < 20; ++row) EXPECT_EQ(table.text(row, 1, 80), std::string(80, ' ')) << row;
        EXPECT_EQ(table.text(20, 12, 15), "HANDS PLAYED = ");
    }
}

TEST(OtherMachines, TheJackpotIsWhatTheMachinesRoyalFlushReturns) {
    Machine smallRoyal = jacksOrBetter96();
    smallRoyal.lines[0].perCoin = 250;
    PlayTable table;
    table.game.rules.machine = &smallRoyal;
    table.scriptDeal("Ts Js Qs Ks As | 2d 3d 4d 5d 6d");
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    EXPECT_EQ(table.text(2, 31, 20), "JACKPOT = 1250 COINS");
    table.pressLater("cvbnm ");
    table.watch(13, 27, 27);
    table.pc.keys.pressAt(table.pc.clock.now() + 60, keyEnter);
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    EXPECT_TRUE(table.saw(" YOU HAVE WON 1250 COINS ! "));
    EXPECT_EQ(table.game.stats.coinsWon, 1245);
}

}  // namespace
}  // namespace dw::test
