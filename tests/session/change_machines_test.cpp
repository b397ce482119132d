/*
 * Chooses 3 in the options menu on a headless PC and checks what changing machines does to the
 * screen, the speaker, the random generator, the virtual clock and the game state. The fixture
 * puts a hand on the table with distinctive counters and settings, and its run method types the
 * key and runs the menu entry through to the next one. Tests adjust the sound level, the time of
 * day or the scripted random values before that run, since it uses them on the way. The last test
 * runs on into the new-hand entry to see which cards are dealt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/shown_hand.hpp"
#include "presentation/sound_effects.hpp"
#include "session/change_machines.hpp"
#include "session/options_fixture.hpp"

namespace dw::test {
namespace {

constexpr int blue = 1, red = 4;

// Slots 1 to 5 are the hand and 6 to 10 its replacements, all different cards.
const TenCards interrupted{cardFromText("Ah"), cardFromText("Kh"), cardFromText("Qh"), cardFromText("Jh"),
                           cardFromText("9s"), cardFromText("Th"), cardFromText("2c"), cardFromText("3c"),
                           cardFromText("4c"), cardFromText("5c")};

struct MachineFixture {
    HeadlessPc pc;
    Game game;
    MachineFixture() {
        prepareForPlay(game, PlayMode::YouPlay);
        dealOnTable(game, interrupted);
        // Set after the preparation so that it cannot overwrite them, and not zero, so that a
        // reset would show. The history counts add up to the 41 hands played.
        game.stats.handsPlayed = 41;
        game.stats.coinsWon = 17;
        game.stats.mistakes = 6;
        game.stats.history.counts = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 5};
        game.pacing.speedNumber = 7;
        game.pacing.speedFactor = 0.18f;
        game.play.autoDeal = true;
        greyScreen(pc);
    }
    std::optional<Entry> runFromMenu() {
        // The key has to be waiting before the menu runs; the result is the entry the menu hands
        // over to.
        pc.type("3");
        return runOne(Entry::OptionsMenu, game, pc);
    }
};

// Looks at one row at a time, so a text running over two rows is not found.
bool screenShows(HeadlessPc& pc, const std::string& text) {
    for (int row = 1; row <= TextScreen::rows; ++row) {
        if (pc.screen().rowText(row).find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(ChangeMachines, SetsUpANewMachineAndKeepsEverythingButAPendingRestore) {
    MachineFixture f;
    f.game.table.restoreHandPending = true;  // as after W from the hold selection and back
    f.game.table.putAsideHand = handOf(interrupted);
    // Copied once the pending restore is set, so that the comparison at the end covers that too.
    Game before = f.game;
    // Counted from here, so draws made while setting up do not matter.
    const std::size_t drawnBefore = f.pc.random.drawn();

    EXPECT_EQ(f.runFromMenu(), Entry::NewHand);

    EXPECT_EQ(f.pc.text(7, 30, 23), " SETTING UP NEW MACHINE");
    EXPECT_EQ(f.pc.screen().cell(7, 31).foreground, blue);
    EXPECT_EQ(f.pc.text(13, 30, 23), " YOU HAVE A NEW MACHINE");
    EXPECT_EQ(f.pc.screen().cell(13, 31).foreground, blue);
    EXPECT_EQ(f.pc.screen().cell(10, 40).foreground, red) << "the machine number";
    EXPECT_FALSE(screenShows(f.pc, "OPTIONS MENU")) << "the menu was cleared away";

    // Exactly one reseed, at noon plus about 1.11 s: 43200 + 1 + 2 / 18.2.
    ASSERT_EQ(f.pc.random.reseeds.size(), 1u);
    // after the pause and the two signal tones that the speaker queue makes it wait for
    EXPECT_NEAR(f.pc.random.reseeds[0], 12 * 3600 + 1 + 2 / 18.2, 0.02) << "reseeded from the time of day";
    EXPECT_GT(f.pc.random.drawn() - drawnBefore, 20u) << "the flicker runs the generator on";

    EXPECT_FALSE(f.game.table.restoreHandPending);
    // With this one flag cleared in the copy, comparing the whole game proves that nothing else
    // changed; the cards put aside stay where they are, merely no longer pending.
    before.table.restoreHandPending = false;
    EXPECT_EQ(f.game, before) << "counters, mode, speed, sound and the cards all stay";
}

TEST(ChangeMachines, SignalsAtSomeAndAllAndIsSilentWhenOff) {
    // The first three records are the signal and the other six the fanfare, so index 3 below is
    // the fanfare's first note.
    const std::vector<ToneRecord> sequence{{1200, 1}, {restHertz, 1}, {1200, 1}, {500, 1},     {restHertz, 1},
                                           {600, 1},  {restHertz, 1}, {800, 1},  {restHertz, 10}};
    for (SoundLevel level : {SoundLevel::Off, SoundLevel::Some, SoundLevel::All}) {
        SCOPED_TRACE(static_cast<int>(level));
        MachineFixture f;
        f.game.pacing.soundLevel = level;
        const double start = f.pc.clock.now();
        EXPECT_EQ(f.runFromMenu(), Entry::NewHand);
        const auto& tones = f.pc.speaker.tones;
        if (level == SoundLevel::Off) {
            EXPECT_TRUE(tones.empty());
            // The checks below index into the tones, and here there are none.
            continue;
        }
        ASSERT_EQ(tones.size(), sequence.size());
        for (std::size_t i = 0; i < tones.size(); ++i) {
            EXPECT_EQ(tones[i].hertz, sequence[i].hertz) << i;
            EXPECT_EQ(tones[i].ticks, sequence[i].ticks) << i;
        }
        // One unit before the screen clears, three seconds of flicker before the fanfare,
        // then two seconds to read the message.
        EXPECT_NEAR(tones[0].start - start, 1.0, 0.05);
        // The signal's first two ticks come on top of the flicker: 3 + 2 / 18.2, about 3.11 s.
        EXPECT_NEAR(tones[3].start - tones[0].start, 3.0 + 2 / 18.2, 0.1);
        // Five one-tick sounds run before the closing rest starts, giving about 2.27 s. The rest's
        // ten ticks pass during the two seconds and add nothing.
        EXPECT_NEAR(f.pc.clock.now() - tones[3].start, 2.0 + 5 / 18.2, 0.1);
    }
}

TEST(ChangeMachines, TheNumberShownLiesInOneToAHundred) {
    struct Case {
        double r;
        std::string shown;  // row 10 from column 39
    };
    // The results fit the whole part of 100 r, plus one, held to 100: 0.0099 gives 0 + 1 = 1, 0.01
    // gives 1 + 1 = 2, and 1.0 would give 101 but shows 100.
    const Case cases[] = {
        {0.0, " 1   "},        {0.004, " 1   "},     {0.0099, " 1   "}, {0.01, " 2   "},
        {0.5, " 51  "},        {0.99, " 100 "},       {0.999999, " 100 "},
        {1.0, " 100 "},  // a source at the very edge still gives a machine number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        MachineFixture f;
        // A long run of the same value, because the flicker draws again and again and the number
        // left standing comes from a late draw.
        for (int i = 0; i < 20000; ++i) f.pc.random.script(c.r);
        EXPECT_EQ(f.runFromMenu(), Entry::NewHand);
        EXPECT_EQ(f.pc.text(10, 39, 5), c.shown);
    }
    // Unscripted, whatever the generator gives.
    for (int seed = 0; seed < 5; ++seed) {
        MachineFixture f;
        // The generator is reseeded from the time of day, so another start gives another run of
        // numbers.
        f.pc.clock.setStartOfDay(1000.0 + seed * 7.3);
        f.runFromMenu();
        const std::string shown = f.pc.text(10, 40, 3);
        // Reads from column 40, past the leading blank; stoi stops at the trailing blanks and
        // would throw if no number were there.
        const int number = std::stoi(shown);
        EXPECT_GE(number, 1) << shown;
        EXPECT_LE(number, 100) << shown;
    }
}

// The three seconds of flicker never straddle midnight: near it the machine waits.
TEST(ChangeMachines, WaitsOutTheLastSecondsBeforeMidnight) {
    struct Case {
        double startOfDay;
        bool waits;
        double fanfareAfter;  // virtual seconds from the start, at least
    };
    // A day has 86400 seconds. From 86391 there are 9 left and the flicker fits; from 86393 there
    // are 7, so it starts at midnight and the fanfare follows at 7 + 3 = 10 s. The opening second
    // passes within that wait.
    const Case cases[] = {
        {86391, false, 4.0},
        {86393, true, 7.0 + 3.0},
        {86398, true, 2.0 + 3.0},
        {12 * 3600, false, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startOfDay);
        MachineFixture f;
        f.pc.clock.setStartOfDay(c.startOfDay);
        EXPECT_EQ(f.runFromMenu(), Entry::NewHand);
        EXPECT_EQ(screenShows(f.pc, "please wait"), c.waits);
        ASSERT_EQ(f.pc.speaker.tones.size(), 9u);
        EXPECT_GE(f.pc.speaker.tones[3].start, c.fanfareAfter);
        // The upper bound catches a wait that goes on well past midnight, or one made when none
        // was needed.
        EXPECT_LT(f.pc.speaker.tones[3].start, c.fanfareAfter + 1.0);
        EXPECT_EQ(f.pc.text(13, 30, 23), " YOU HAVE A NEW MACHINE");
    }
}

// Needs the new-hand entry: the hand that was put aside does not come back.
TEST(ChangeMachinesFlow, TheNextHandIsAFreshDeal) {
    MachineFixture f;
    f.game.table.restoreHandPending = true;
    f.game.table.putAsideHand = handOf(interrupted);
    f.pc.type("3");
    // Goes on from the menu into the new-hand entry, where a restore still pending would bring the
    // old cards back.
    runScripted(f.game, f.pc, Entry::OptionsMenu);
    EXPECT_NE(f.game.table.hand.slot(1), 0) << "a hand was dealt";
    EXPECT_NE(f.game.table.hand, handOf(interrupted));
    EXPECT_TRUE(noCardTwice(f.game.table.hand));
    EXPECT_FALSE(f.game.table.restoreHandPending);
    // Dealing alone does not count a hand, so the counter keeps the fixture's value.
    EXPECT_EQ(f.game.stats.handsPlayed, 41);
}

}  // namespace
}  // namespace dw::test
