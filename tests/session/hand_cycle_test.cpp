// Whole hands through the real state machine: try again, the previous-hand replay with the
// put-aside hand coming back, automatic dealing, the milestone, computer play.
#include <gtest/gtest.h>

#include "session/play_table.hpp"

namespace dw::test {
namespace {

// Shown 2c 7d 9s Jh 4c (the jack alone is the correct hold); replacements Ac Kc Qc 8h 8s.
constexpr std::string_view handA = "2c 7d 9s Jh 4c | Ac Kc Qc 8h 8s";
constexpr std::string_view handB = "Ac Ad 5s 9h 2c | 2d 3d 4d 6d 7d";
constexpr std::string_view handC = "3h 6c 8d Ts Kd | 4h 5h 6h 7h 9h";

std::string shownText(PlayTable& table) {
    std::string text;
    for (std::size_t i = 0; i < 5; ++i) {
        if (!text.empty()) text += ' ';
        text += cardText(makeCard(table.game.table.shownSuits[i], table.game.table.shownValues[i]));
    }
    return text;
}

// The five faces as painted: the upper-left label and the suit glyph of each card.
std::string paintedCorners(PlayTable& table) {
    std::string text;
    for (int position = 1; position <= 5; ++position) {
        const int left = 13 + 12 * (position - 1);
        text += table.text(5, left + 1, 2) + table.text(5, left + 6, 1) + "|";
    }
    return text;
}

// One hand from the deal to the settle: the holds as keys, pressed once the prompts are up.
void playHand(PlayTable& table, std::string_view keys) {
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater(keys);
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
}

TEST(HandCycle, TryAgainHandsOutTheSameReplacementCards) {
    PlayTable table;
    table.scriptDeal(handA);
    playHand(table, "cbm ");  // discards the 7 and the jack: wrong
    EXPECT_EQ(shownText(table), "2c Ac 9s Kc 4c");
    EXPECT_EQ(table.game.stats.mistakes, 1);
    EXPECT_EQ(table.game.stats.handsPlayed, 1);
    EXPECT_EQ(table.text(16, 24, 35), "PRESS THE X KEY TO REPEAT THIS HAND");
    const SessionStats afterFirst = table.game.stats;

    // X in the wait for the deal: the same five cards, the try-again prompt.
    table.pressLater("x", 2.0);
    ASSERT_EQ(table.step(Entry::Settle), Entry::Show);
    ASSERT_EQ(table.step(Entry::Show), Entry::HoldSelection);
    EXPECT_EQ(shownText(table), "2c 7d 9s Jh 4c");
    table.pressLater("vnm ");  // now discards positions 1 and 3, still wrong
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    EXPECT_EQ(table.text(13, 20, 41), std::string(16, ' ') + "WRONG PLAY!" + std::string(14, ' '));
    EXPECT_EQ(shownText(table), "Ac 7d Kc Jh 4c");
    // Not counted, not labelled, not a mistake.
    EXPECT_EQ(table.game.stats, afterFirst);

    // Once more, right this time.
    table.pressLater("x", 2.0);
    ASSERT_EQ(table.step(Entry::Settle), Entry::Show);
    ASSERT_EQ(table.step(Entry::Show), Entry::HoldSelection);
    table.pressLater("n ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    EXPECT_EQ(table.text(13, 37, 7), "CORRECT");
    EXPECT_EQ(shownText(table), "Ac Kc Qc Jh 8h");
    EXPECT_EQ(table.game.stats, afterFirst);
    // The try-again ends with its settle; the next hand is a fresh deal.
    table.pressLater(" ", 2.0);
    EXPECT_EQ(table.step(Entry::Settle), Entry::NewHand);
    EXPECT_FALSE(table.game.play.tryAgainMode);
}

TEST(HandCycle, ReplayOfThePreviousHandThenThePutAsideHandComesBack) {
    PlayTable table;
    table.scriptDeal(handA);
    playHand(table, "n ");
    table.pressLater(" ", 2.0);
    ASSERT_EQ(table.step(Entry::Settle), Entry::NewHand);
    const SessionStats beforeReplay = table.game.stats;
    EXPECT_EQ(beforeReplay.handsPlayed, 1);

    // Hand B is dealt; X in its hold selection replays hand A.
    table.scriptDeal(handB);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater("x");
    ASSERT_EQ(table.step(Entry::HoldSelection), Entry::Replay);
    ASSERT_EQ(table.runUntil(Entry::Replay, Entry::HoldSelection), Entry::HoldSelection);
    EXPECT_EQ(shownText(table), "2c 7d 9s Jh 4c");
    EXPECT_EQ(paintedCorners(table), "2 \x05|7 \x04|9 \x06|J \x03|4 \x05|");
    // Played wrong: no mistake, and the replay goes on.
    table.pressLater(" ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    EXPECT_EQ(table.text(13, 36, 11), "WRONG PLAY!");
    EXPECT_TRUE(table.game.play.previousHandMode);
    EXPECT_TRUE(table.game.table.restoreHandPending);
    EXPECT_EQ(table.game.stats, beforeReplay);

    // X plays the replay again; now right: "CORRECT" with its tone.
    table.pressLater("X", 2.0);
    ASSERT_EQ(table.step(Entry::Settle), Entry::Show);
    ASSERT_EQ(table.step(Entry::Show), Entry::HoldSelection);
    table.pressLater("p ");
    const std::size_t tonesBefore = table.pc.speaker.tones.size();
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    EXPECT_EQ(table.text(13, 37, 7), "CORRECT");
    EXPECT_FALSE(table.game.play.previousHandMode);
    EXPECT_EQ(table.game.stats, beforeReplay);
    ASSERT_GT(table.pc.speaker.tones.size(), tonesBefore);
    EXPECT_EQ(table.pc.speaker.tones[tonesBefore].hertz, 600);

    // "Press Spacebar to continue"; the next deal is made, then replaced by hand B.
    table.pressLater(" ", 2.0);
    ASSERT_EQ(table.step(Entry::Settle), Entry::NewHand);
    EXPECT_EQ(table.text(17, 20, 41), "        Press Spacebar to continue       ");
    table.scriptDeal(handC);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    EXPECT_EQ(table.game.table.hand, handOf(handB));
    EXPECT_EQ(shownText(table), "Ac Ad 5s 9h 2c");
    EXPECT_FALSE(table.game.table.restoreHandPending);

    // Hand B is played as a fresh hand, counted, with its own replacement cards.
    table.watch(13, 20, 42);
    table.pressLater("cv ");
    ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    EXPECT_TRUE(table.saw("* Use the C,V,B,N,M keys to hold/discard *"));
    EXPECT_EQ(shownText(table), "Ac Ad 2d 3d 4d");
    EXPECT_EQ(table.game.stats.handsPlayed, 2);
    EXPECT_EQ(table.game.stats.mistakes, 0);
}

TEST(HandCycle, TheFirstHandIsItsOwnPreviousHand) {
    PlayTable table;
    table.scriptDeal(handA);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater("x");
    ASSERT_EQ(table.step(Entry::HoldSelection), Entry::Replay);
    ASSERT_EQ(table.runUntil(Entry::Replay, Entry::HoldSelection), Entry::HoldSelection);
    EXPECT_EQ(shownText(table), "2c 7d 9s Jh 4c");
    table.watch(13, 19, 44);
    EXPECT_EQ(table.step(Entry::HoldSelection), Entry::Exit);
    EXPECT_TRUE(table.saw("Select cards or press P for the correct play"));
}

TEST(HandCycle, AutoDealSwitchedOnDuringTheHand) {
    PlayTable table;
    table.scriptDeal(handB);
    playHand(table, "dcv ");
    EXPECT_TRUE(table.game.play.autoDeal);
    // No prompt to deal: the next hand follows after twelve paced units.
    const double start = table.pc.clock.now();
    EXPECT_EQ(table.step(Entry::Settle), Entry::NewHand);
    EXPECT_NEAR(table.pc.clock.now() - start, 12 * 0.35, 0.05);
    EXPECT_EQ(table.text(17, 22, 39), std::string(39, ' '));
}

TEST(HandCycle, AutoDealDropsFiveKeysTypedDuringTheResult) {
    struct Case {
        std::string_view typed;  // during the hand's payout
        bool tryAgain;
    };
    const Case cases[] = {{"x", false}, {"abcdx", false}, {"abcdex", true}, {"XXXXXX", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PlayTable table;
        table.game.play.autoDeal = true;
        table.scriptDeal(handB);
        ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
        table.pressLater("cv ");
        // While the payout tones of the aces sound.
        for (char key : c.typed) table.pc.keys.pressAt(table.pc.clock.now() + 3.0, static_cast<unsigned char>(key));
        ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
        EXPECT_EQ(table.step(Entry::Settle), c.tryAgain ? Entry::Show : Entry::NewHand);
    }
}

TEST(HandCycle, TheMilestoneAtOneHundredAndAgainAfterAHandNotCounted) {
    constexpr int beepHertz = 1200;
    PlayTable table;
    table.game.stats.handsPlayed = 99;
    table.scriptDeal(handA);
    playHand(table, "n ");
    EXPECT_EQ(table.tonesOf(beepHertz), 0);
    EXPECT_EQ(table.game.stats.handsPlayed, 100);

    // The deal after the hundredth hand.
    table.pressLater(" ", 2.0);
    ASSERT_EQ(table.step(Entry::Settle), Entry::NewHand);
    std::size_t mark = table.pc.speaker.tones.size();
    playHand(table, "p ");
    EXPECT_EQ(table.tonesOf(beepHertz, mark), 10);
    EXPECT_EQ(table.game.stats.handsPlayed, 101);
    // Not at 101.
    table.pressLater(" ", 2.0);
    ASSERT_EQ(table.step(Entry::Settle), Entry::NewHand);
    mark = table.pc.speaker.tones.size();
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    EXPECT_EQ(table.tonesOf(beepHertz, mark), 0);

    // A try-again at 100 leaves the count there: the message comes at the next deal again.
    PlayTable again;
    again.game.stats.handsPlayed = 99;
    again.scriptDeal(handA);
    playHand(again, "n ");
    again.pressLater("x", 2.0);
    ASSERT_EQ(again.step(Entry::Settle), Entry::Show);
    ASSERT_EQ(again.step(Entry::Show), Entry::HoldSelection);
    again.pressLater(" ");
    ASSERT_EQ(again.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
    EXPECT_EQ(again.game.stats.handsPlayed, 100);
    again.pressLater(" ", 2.0);
    ASSERT_EQ(again.step(Entry::Settle), Entry::NewHand);
    mark = again.pc.speaker.tones.size();
    // Caught during its two-second wait: in the blue the hand left.
    again.pc.keys.stopWhen = [&] { return again.text(11, 32, 16) == "100 HANDS PLAYED"; };
    EXPECT_EQ(again.step(Entry::NewHand), Entry::Exit);
    EXPECT_EQ(again.foreground(11, 32), color::blue);
    EXPECT_EQ(again.tonesOf(beepHertz, mark), 10);
}

TEST(HandCycle, JoystickInstructionsFromPlayDealTheSameHandAgain) {
    PlayTable table;
    table.game.stick = {true, false, 125, 75, 75, 125};
    table.pc.stick.set({100, 100, false});
    table.scriptDeal(handB);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater("j");
    table.pressLater(" ", 2.0);  // on the instructions screen
    ASSERT_EQ(table.step(Entry::HoldSelection), Entry::JoystickInstructions);
    ASSERT_EQ(table.runUntil(Entry::JoystickInstructions, Entry::HoldSelection), Entry::HoldSelection);
    EXPECT_EQ(table.game.table.hand, handOf(handB));
    EXPECT_EQ(table.game.stats.handsPlayed, 0);
}

// ---- computer plays ------------------------------------------------------------------------

TEST(ComputerPlays, MarksTheHoldsThenDraws) {
    PlayTable table(PlayMode::ComputerPlays);
    table.scriptDeal(handB);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::ComputerPlays), Entry::ComputerPlays);
    EXPECT_EQ(table.text(16, 24, 35), "PRESS THE SPACEBAR FOR OPTIONS MENU");
    const double start = table.pc.clock.now();
    ASSERT_EQ(table.step(Entry::ComputerPlays), Entry::Draw);
    // Ten and one paced units before the marks, six after.
    EXPECT_NEAR(table.pc.clock.now() - start, 17 * 0.35, 0.05);
    EXPECT_EQ(table.text(10, 13, 55), "  HOLD        HOLD          X           X           X  ");
    ASSERT_EQ(table.step(Entry::Draw), Entry::Settle);
    EXPECT_EQ(shownText(table), "Ac Ad 2d 3d 4d");
    EXPECT_EQ(table.text(13, 35, 13), "  HIGH PAIR  ");
    EXPECT_EQ(table.game.stats.handsPlayed, 1);
    EXPECT_EQ(table.game.stats.mistakes, 0);
}

TEST(ComputerPlays, TheSecondHandIsItsOwnPreviousHand) {
    // The first hand is already counted when the second is dealt, so the copy is made twice.
    PlayTable table(PlayMode::ComputerPlays);
    table.scriptDeal(handA);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::Settle), Entry::Settle);
    table.scriptDeal(handB);
    ASSERT_EQ(table.runUntil(Entry::Settle, Entry::ComputerPlays), Entry::ComputerPlays);
    EXPECT_EQ(table.game.table.previousHand, handOf(handB));
}

TEST(ComputerPlays, TheSpacebarDuringTheDealOpensTheOptionsAfterTheResult) {
    PlayTable table(PlayMode::ComputerPlays);
    table.scriptDeal(handB);
    table.pc.keys.pressAt(1.0, ' ');  // while the cards are painted
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::Settle), Entry::Settle);
    EXPECT_EQ(table.game.stats.handsPlayed, 1);
    EXPECT_EQ(table.step(Entry::Settle), Entry::OptionsMenu);
}

TEST(ComputerPlays, AReplayWaitsForThePlayerAndCountsNothing) {
    PlayTable table(PlayMode::ComputerPlays);
    table.scriptDeal(handA);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::Settle), Entry::Settle);
    table.scriptDeal(handB);
    ASSERT_EQ(table.runUntil(Entry::Settle, Entry::Settle), Entry::Settle);
    table.scriptDeal("Kh Qh 2s 5c 8d | 9c 9d Tc Td Th");
    ASSERT_EQ(table.runUntil(Entry::Settle, Entry::Settle), Entry::Settle);
    const SessionStats before = table.game.stats;
    ASSERT_EQ(before.handsPlayed, 3);

    // Options item 2, as the options menu does it.
    table.typeNow(" 2");
    ASSERT_EQ(table.step(Entry::Settle), Entry::OptionsMenu);
    ASSERT_EQ(table.step(Entry::OptionsMenu), Entry::Replay);
    ASSERT_EQ(table.runUntil(Entry::Replay, Entry::ComputerPlays), Entry::ComputerPlays);
    EXPECT_EQ(shownText(table), "Ac Ad 5s 9h 2c");

    // Enter (other keys dropped), then the marks, then any key, then the draw.
    table.typeNow("q\rz");
    ASSERT_EQ(table.step(Entry::ComputerPlays), Entry::Draw);
    EXPECT_EQ(table.text(17, 29, 23), "Press Enter to continue");
    EXPECT_EQ(table.text(10, 13, 55), "  HOLD        HOLD          X           X           X  ");
    EXPECT_FALSE(table.pc.platform().readKey().has_value());
    ASSERT_EQ(table.step(Entry::Draw), Entry::Settle);
    EXPECT_EQ(table.game.stats, before);

    // The spacebar ends it; the hand put aside is not dealt again in this mode.
    table.typeNow("a k");
    table.scriptDeal(handC);
    ASSERT_EQ(table.step(Entry::Settle), Entry::NewHand);
    EXPECT_EQ(table.text(17, 20, 41), "        Press Spacebar to continue       ");
    EXPECT_FALSE(table.game.table.restoreHandPending);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::ComputerPlays), Entry::ComputerPlays);
    EXPECT_EQ(table.game.table.hand, handOf(handC));
}

}  // namespace
}  // namespace dw::test
