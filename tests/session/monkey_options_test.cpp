// A monkey that leans on the options menu: mostly W, digits (7 above all), the editor's
// C, S, V and Enter, typed into the real game from the full start. Whatever it types, the
// game neither stops nor deals a card twice, and its counters agree with one another.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "session/options_fixture.hpp"
#include "support/monkey_session.hpp"

namespace dw::test {
namespace {

// One row of the key table: a row is drawn by its weight, then one of its keys with equal chance.
// Rows may overlap, and a key's chances then add up.
struct KeyWeight {
    std::string_view keys;
    int weight;  // shared by the keys of the row
};
// The weights add up to 96. The 7 gets 2 of them as one of the ten digits and 8 from its own row,
// so it comes 10 times in 96.
constexpr std::array<KeyWeight, 11> keyWeights{{
    {"Ww", 14},
    {"0123456789", 20},
    {"7", 8},
    {"CcSsVv", 18},
    {"\r", 11},
    {" ", 8},
    {"Yy", 4},
    {"Nn", 3},
    {"\x1b", 2},
    {"XxPpDdBbMm", 6},
    {"", 2},  // any byte at all
}};

Key randomKey(std::mt19937_64& random) {
    int total = 0;
    for (const KeyWeight& row : keyWeights) total += row.weight;
    // The roll is 0 to 95 and each row passed takes its weight off. A roll of 20 passes the first
    // row, leaving 6, which is below 20 and so picks a digit.
    int roll = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const KeyWeight& row : keyWeights) {
        if (roll >= row.weight) {
            roll -= row.weight;
            continue;
        }
        if (row.keys.empty()) return std::uniform_int_distribution<int>(0, 255)(random);
        // The cast keeps the key within 0 to 255 where char is signed.
        return static_cast<unsigned char>(row.keys[std::uniform_int_distribution<std::size_t>(0, row.keys.size() - 1)(random)]);
    }
    // Not reached, because the roll is below the total and some row takes it; the function still
    // needs a return here.
    return keyEnter;
}

// Screens where the hand on the table is one that was dealt (the editor's own may hold a
// card twice until its Enter refuses it).
bool handIsDealt(Entry entry) {
    switch (entry) {
        case Entry::HoldSelection:
        case Entry::ComputerPlays:
        case Entry::Draw:
        case Entry::Settle:
        case Entry::OptionsMenu:
        case Entry::GameHistory:
        case Entry::ConfirmRestart:
        case Entry::ConfirmMainMenu:
            return true;
        default:
            return false;
    }
}

// What one run saw. The flags stay set once raised, and failure stays empty unless a check fails.
struct Report {
    std::set<Entry> entries;
    bool speedMenu = false;
    bool newMachine = false;
    bool illegalHand = false;
    int ownCardDeals = 0;
    int fullStarts = 0;
    int programRuns = 0;
    std::uint64_t keysTyped = 0;
    std::string failure;
};

// Plays the game from entry to entry while the stopWhen hook does the checking and the typing. The
// loop ends only through StopRun, either when the keys are used up or at the first failed check.
Report runMonkey(std::uint64_t seed, std::uint64_t keys) {
    Report report;
    HeadlessPc pc;
    // The gaps alone average 0.3 seconds, so 5000 keys take some 1500 virtual seconds. No time
    // limit may cut that short.
    pc.keys.maxVirtualSeconds = std::numeric_limits<double>::infinity();
    std::mt19937_64 random(seed);
    std::exponential_distribution<double> keyGap(1.0 / 0.3);
    Game game;
    Entry current = Entry::FullStart;
    int dealtSinceReset = 0;
    double lastNow = -1;
    int stalls = 0;

    // Keeps the first failure only, with the key count and entry where it showed. It returns true
    // so that a check can report and stop in one statement.
    auto fail = [&](const std::string& what) {
        if (report.failure.empty()) {
            report.failure = what + " at key " + std::to_string(report.keysTyped) + " in entry " +
                             std::to_string(static_cast<int>(current));
        }
        return true;
    };
    pc.keys.stopWhen = [&]() -> bool {
        const double now = pc.clock.now();
        // Counts looks in a row at an unmoved clock. With no time limit set, a game polling
        // without passing time would otherwise run for ever.
        stalls = now > lastNow ? 0 : stalls + 1;
        lastNow = now;
        if (stalls > 100000) return fail("virtual time stopped");
        const SessionStats& stats = game.stats;
        // These checks run at each call of the hook, also in the middle of an entry, so the game
        // must update the counters that belong together before it next waits.
        if (stats.history.total() != stats.handsPlayed) return fail("history does not add up to hands played");
        if (stats.coinsWon != coinsFromHistory(stats.history)) return fail("coins won differ from the hands");
        if (stats.mistakes > dealtSinceReset) return fail("more mistakes than hands dealt");
        // The hand is checked only in entries where it was dealt, since the card editor may hold a
        // duplicate for a while.
        if (handIsDealt(current) && !noCardTwice(game.table.hand)) return fail("a card twice in the hand");
        report.speedMenu = report.speedMenu || pc.text(10, 29, 23) == "*  CHANGE SPEED MENU  *";
        report.illegalHand = report.illegalHand || pc.text(12, 26, 30) == "ILLEGAL HAND - DUPLICATE CARDS";

        // The next key is made only once the last is taken, and after the checks above, so the
        // final key is checked too. The extra 0.001 puts the press later than now even for a gap
        // of zero.
        if (!pc.keys.scriptEmpty()) return false;
        if (report.keysTyped >= keys) return true;
        pc.keys.pressAt(now + 0.001 + keyGap(random), randomKey(random));
        ++report.keysTyped;
        return false;
    };

    for (;;) {
        // Leaving the game starts the program again on the same machine. The new state is assigned
        // into the same object because the hook refers to it.
        game = Game{};
        current = Entry::FullStart;
        try {
            while (current != Entry::Exit) {
                if (current == Entry::FullStart || current == Entry::Restart) dealtSinceReset = 0;
                // Counted before the entry runs, so that a mistake made during it is already
                // covered by the number of deals.
                if (current == Entry::NewHand || current == Entry::OwnCardsCompletion) ++dealtSinceReset;
                report.ownCardDeals += current == Entry::OwnCardsCompletion;
                report.fullStarts += current == Entry::FullStart;
                report.entries.insert(current);
                current = runEntry(current, game, pc.platform());
            }
            ++report.programRuns;
        } catch (const StopRun&) {
            // Every full start reseeds once as it calibrates; a new machine reseeds as well.
            report.newMachine = static_cast<int>(pc.random.reseeds.size()) > report.fullStarts;
            return report;
        }
    }
}

TEST(OptionsMonkey, ReachesEveryScreenOfTheOptionsAndKeepsTheGameSound) {
    std::set<Entry> entries;
    bool speedMenu = false, newMachine = false, illegalHand = false;
    int ownCardDeals = 0;
    // Each seed must run without failure to its last key, but the screens reached are pooled, so
    // one seed may miss a screen that another finds.
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        const Report report = runMonkey(seed, 5000);
        EXPECT_EQ(report.failure, "");
        EXPECT_EQ(report.keysTyped, 5000u) << "the game kept reading keys to the end";
        entries.insert(report.entries.begin(), report.entries.end());
        speedMenu = speedMenu || report.speedMenu;
        newMachine = newMachine || report.newMachine;
        illegalHand = illegalHand || report.illegalHand;
        ownCardDeals += report.ownCardDeals;
    }
    for (Entry entry : {Entry::OptionsMenu, Entry::ConfirmRestart, Entry::ConfirmMainMenu, Entry::ConfirmQuit,
                        Entry::CardEditor, Entry::OwnCardsCompletion, Entry::GameHistory, Entry::Replay,
                        Entry::Restart}) {
        EXPECT_TRUE(entries.count(entry)) << "never reached entry " << static_cast<int>(entry);
    }
    EXPECT_TRUE(speedMenu);
    EXPECT_TRUE(newMachine);
    EXPECT_TRUE(illegalHand);
    EXPECT_GT(ownCardDeals, 0);
}

}  // namespace
}  // namespace dw::test
