#include <gtest/gtest.h>

#include <string>

#include "cards/card_text.hpp"
#include "platform/headless/headless_pc.hpp"
#include "presentation/card_painter.hpp"
#include "presentation/styles.hpp"
#include "session/entry_points.hpp"
#include "support/scripted_session.hpp"

namespace dw::test {
namespace {

// What a dealt hand leaves on the table, whatever the hold selection draws after it.
void expectDealtTable(HeadlessPc& pc, const Game& game) {
    EXPECT_EQ(pc.text(2, 31, 20), "JACKPOT = 4000 COINS");
    EXPECT_EQ(pc.screen().cell(2, 31).foreground, color::red);
    EXPECT_EQ(pc.text(23, 9, 18), "HANDS PLAYED =  0 ");
    EXPECT_EQ(pc.text(23, 34, 15), "COINS WON =  0 ");
    EXPECT_EQ(pc.text(23, 59, 14), "MISTAKES =  0 ");
    EXPECT_EQ(pc.screen().cell(23, 9).foreground, color::blue);
    for (int position = 1; position <= 5; ++position) {
        SCOPED_TRACE(position);
        const DecodedCard card = decodeCard(game.table.hand.slot(position));
        const int left = cardLeftColumn(position);
        EXPECT_EQ(pc.text(4, left, 1), "\xDA");
        EXPECT_EQ(pc.text(9, left + 7, 1), "\xD9");
        EXPECT_EQ(pc.text(5, left + 6, 1), std::string(1, static_cast<char>(card.glyph)));
        const std::string label = card.label.size() == 1 ? card.label : card.label.substr(1);
        EXPECT_EQ(pc.text(5, left + 1, static_cast<int>(label.size())), label);
        EXPECT_EQ(game.table.shownValues[position - 1], card.value);
    }
}

TEST(FullStart, StepsThroughTheCreditsAndTheMenuIntoADealtHand) {
    HeadlessPc pc;
    Game game;  // as loaded: the sound is off until the full start switches it on
    pc.type("abc");
    EXPECT_EQ(runEntry(Entry::FullStart, game, pc.platform()), Entry::TitleAndMenu);
    EXPECT_EQ(game.pacing.soundLevel, SoundLevel::All);
    EXPECT_NEAR(game.pacing.delayUnit, 1000, 2);
    EXPECT_EQ(pc.random.reseeds.size(), 2u) << "once before the measurement, once on the first credits page";
    EXPECT_EQ(pc.keys.keysRead(), 3u);
    EXPECT_EQ(pc.text(3, 37, 8), "DEALWISE") << "the last credits page is still up";
    EXPECT_EQ(game.pacing.speedFactor, 0) << "play has not begun";

    EXPECT_THROW(runEntry(Entry::TitleAndMenu, game, pc.platform()), StopRun) << "the menu waits for a choice";
    EXPECT_EQ(pc.text(14, 26, 29), "1. Computer plays Video Poker");
    EXPECT_EQ(pc.text(21, 36, 9), "Sound on ");

    pc.type("2");
    EXPECT_EQ(runEntry(Entry::TitleAndMenu, game, pc.platform()), Entry::Restart);
    EXPECT_EQ(game.play.playMode, PlayMode::YouPlay);
    EXPECT_FALSE(game.play.autoDeal);

    EXPECT_EQ(runEntry(Entry::Restart, game, pc.platform()), Entry::NewHand);
    EXPECT_EQ(game.pacing.speedNumber, 5);
    EXPECT_FLOAT_EQ(game.pacing.speedFactor, 0.35f);

    pc.random.scriptCards({27, 28, 29, 30, 31, 1, 2, 3, 4, 5});
    EXPECT_EQ(runEntry(Entry::NewHand, game, pc.platform()), Entry::Show);
    EXPECT_EQ(runEntry(Entry::Show, game, pc.platform()), Entry::HoldSelection);
    EXPECT_EQ(game.table.shownSuits, (FiveSuits{3, 3, 3, 3, 3}));
    EXPECT_EQ(game.table.shownValues, (FiveValues{1, 2, 3, 4, 5}));
    EXPECT_EQ(game.advice.correctPlay, holdAll) << "a straight flush is held whole";
    expectDealtTable(pc, game);
}

TEST(FullStart, AScriptedSessionReachesTheHoldsOfTheFirstHand) {
    struct Case {
        const char* name;
        std::string keys;
        PlayMode mode;
    };
    const Case cases[] = {
        {"2: you play", "abc2", PlayMode::YouPlay},
        {"Enter: you play, sound switched off first", "abcs\r", PlayMode::YouPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        Game game;
        pc.type(c.keys);
        const SessionEnd end = runScripted(game, pc, Entry::FullStart);
        EXPECT_FALSE(end.exited);
        EXPECT_EQ(end.lastEntry, Entry::HoldSelection);
        EXPECT_EQ(game.play.playMode, c.mode);
        expectDealtTable(pc, game);
        EXPECT_EQ(game.table.previousHand, game.table.hand) << "the first hand is its own previous hand";
        EXPECT_EQ(game.table.deck.availableCount(), 42);
    }
}

TEST(FullStart, StartedASecondBeforeMidnightItMeasuresAfterMidnight) {
    HeadlessPc pc;
    Game game;
    pc.clock.setStartOfDay(86399);
    pc.type("abc");
    EXPECT_EQ(runEntry(Entry::FullStart, game, pc.platform()), Entry::TitleAndMenu);
    EXPECT_NEAR(game.pacing.delayUnit, 1000, 2);
    ASSERT_EQ(pc.random.reseeds.size(), 2u);
    EXPECT_NEAR(pc.random.reseeds[0], 86399, 0.01) << "the message came at once";
    EXPECT_GT(pc.random.reseeds[1], 5) << "five seconds measured from midnight";
    EXPECT_LT(pc.random.reseeds[1], 5.5);
}

TEST(FullStart, QuittingFromTheFirstMenu) {
    struct Case {
        const char* name;
        std::string keys;
        bool exited;
        Entry last;
    };
    const Case cases[] = {
        {"Esc then y ends the program", "abc\x1by", true, Entry::Exit},
        {"Esc then Esc ends it too", "abc\x1b\x1b", true, Entry::Exit},
        {"Esc then n: back to the title and menu", "abc\x1bn", false, Entry::TitleAndMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        Game game;
        pc.type(c.keys);
        const SessionEnd end = runScripted(game, pc, Entry::FullStart);
        EXPECT_EQ(end.exited, c.exited);
        EXPECT_EQ(end.lastEntry, c.last);
        if (c.exited) {
            for (int row = 1; row <= 25; ++row) EXPECT_EQ(pc.screen().rowText(row), std::string(80, ' ')) << row;
            continue;
        }
        EXPECT_EQ(pc.text(11, 26, 27), " *    SELECT BY NUMBER    *");
        EXPECT_EQ(pc.text(5, 25, 30), "           DEALWISE           ");
        EXPECT_EQ(pc.random.reseeds.size(), 2u) << "no second calibration or credits";
        EXPECT_EQ(game.pacing.speedFactor, 0);
        EXPECT_EQ(game.pacing.soundLevel, SoundLevel::All);
    }
}

// ---- the restart entry ------------------------------------------------------------------------------

TEST(Restart, ResetsPlayButKeepsTheChoicesAndProbesForAJoystick) {
    struct Case {
        int stickX;
        Entry next;
        bool joystick;
    };
    const Case cases[] = {{0, Entry::NewHand, false}, {5, Entry::NewHand, false}, {6, Entry::JoystickInstructions, true}};
    const Hand aside = [] {
        Hand hand;
        for (int i = 1; i <= 10; ++i) hand.slot(i) = 40 + i;
        return hand;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stickX);
        HeadlessPc pc;
        Game game;
        prepareForPlay(game, PlayMode::ComputerPlays);
        game.play.autoDeal = false;
        game.pacing.soundLevel = SoundLevel::Some;
        game.pacing.speedNumber = 9;
        game.pacing.speedFactor = 0.01f;
        game.stats.handsPlayed = 12;
        game.stats.coinsWon = -30;
        game.stats.mistakes = 4;
        game.stats.history.counts[10] = 12;
        game.stick.joystickPresent = !c.joystick;
        game.stick.joystickHelpFromPlay = true;
        game.table.ownCardsPending = true;
        game.table.putAsideHand = aside;
        game.table.restoreHandPending = true;
        pc.stick.set(StickState{c.stickX, c.stickX, false});

        EXPECT_EQ(runEntry(Entry::Restart, game, pc.platform()), c.next);
        EXPECT_EQ(game.pacing.speedNumber, 5);
        EXPECT_FLOAT_EQ(game.pacing.speedFactor, 0.35f);
        EXPECT_EQ(game.stats, SessionStats{});
        EXPECT_EQ(game.stick.joystickPresent, c.joystick);
        EXPECT_FALSE(game.table.ownCardsPending);
        EXPECT_TRUE(game.stick.joystickHelpFromPlay) << "left for the joystick screen to act on";
        // Kept as they were:
        EXPECT_EQ(game.pacing.soundLevel, SoundLevel::Some);
        EXPECT_EQ(game.play.playMode, PlayMode::ComputerPlays);
        EXPECT_FALSE(game.play.autoDeal);
        EXPECT_TRUE(game.table.restoreHandPending);
        EXPECT_EQ(game.table.putAsideHand, aside);
        EXPECT_NEAR(game.pacing.delayUnit, 1000, 1e-3);
    }
}

TEST(Restart, APutAsideHandIsTheFirstHandAfterIt) {
    HeadlessPc pc;
    Game game;
    prepareForPlay(game, PlayMode::YouPlay);
    Hand aside;
    for (int i = 1; i <= 10; ++i) aside.slot(i) = 10 + i;
    game.table.putAsideHand = aside;
    game.table.restoreHandPending = true;
    EXPECT_EQ(runEntry(Entry::Restart, game, pc.platform()), Entry::NewHand);
    EXPECT_EQ(runEntry(Entry::NewHand, game, pc.platform()), Entry::Show);
    EXPECT_EQ(game.table.hand, aside);
}

}  // namespace
}  // namespace dw::test
