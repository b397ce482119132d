// The options menu in play: what the player finds on coming back to the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/shown_hand.hpp"
#include "session/options_fixture.hpp"

namespace dw::test {
namespace {

const TenCards first = tenCards("Ac 7d 7h Js Kc 2d 3s 9h Qc 5d");
const TenCards second = tenCards("4c 4d 8s Th 6c Ad 2s 3h Jc 9d");

std::vector<int> both() {
    std::vector<int> cards(first.begin(), first.end());
    cards.insert(cards.end(), second.begin(), second.end());
    return cards;
}

FiveValues valuesOf(const TenCards& cards, int fromSlot) {
    FiveValues values{};
    for (int i = 0; i < 5; ++i) values[i] = cardValue(cards[fromSlot - 1 + i]);
    return values;
}

TEST(OptionsMenuFlow, EnterDealsTheInterruptedHandAgainAndItIsSettledNormally) {
    HeadlessPc pc;
    Game game;
    prepareForPlay(game, PlayMode::YouPlay);
    pc.random.scriptCards(both());
    ScreenScript script;
    script.keys[Entry::HoldSelection] = {"W", " "};
    script.keys[Entry::OptionsMenu] = {"\r"};
    script.run(game, pc, Entry::NewHand);

    EXPECT_EQ(script.visits(Entry::NewHand), 2);
    EXPECT_EQ(script.visits(Entry::OptionsMenu), 1);
    EXPECT_EQ(game.table.hand, handOf(first)) << "the same ten cards";
    EXPECT_GE(pc.random.drawn(), 20u) << "a fresh deal was made and thrown away";
    EXPECT_EQ(game.table.shownValues, valuesOf(first, 6)) << "its own replacement cards";
    EXPECT_EQ(game.stats.handsPlayed, 1) << "settled as any hand";
    EXPECT_EQ(game.stats.history.total(), 1);
    EXPECT_FALSE(game.table.restoreHandPending);
    EXPECT_EQ(pc.text(17, 22, 39), "         PRESS SPACEBAR TO DEAL        ");
}

TEST(OptionsMenuFlow, SixThenEnterAfterAComputerHandDealsItToThePlayer) {
    HeadlessPc pc;
    Game game;
    prepareForPlay(game, PlayMode::ComputerPlays);
    pc.random.scriptCards(both());
    ScreenScript script;
    script.keys[Entry::ComputerPlays] = {" "};  // waits in the keyboard until the hand is settled
    script.keys[Entry::OptionsMenu] = {"6\r"};
    script.run(game, pc, Entry::NewHand);

    EXPECT_EQ(script.visits(Entry::OptionsMenu), 1);
    EXPECT_EQ(game.stats.handsPlayed, 1) << "the computer's hand was counted";
    EXPECT_EQ(game.play.playMode, PlayMode::YouPlay);
    EXPECT_FALSE(game.play.autoDeal);
    EXPECT_EQ(game.table.hand, handOf(first));
    EXPECT_EQ(script.visited.back(), Entry::HoldSelection);
    EXPECT_EQ(pc.text(13, 20, 42), "* Use the C,V,B,N,M keys to hold/discard *");
}

TEST(OptionsMenuFlow, SixThenEnterFromYouPlayDropsTheHandUnlessOneWasPutAsideBefore) {
    struct Case {
        std::string keys;
        const TenCards& dealt;
    };
    const Case cases[] = {
        {"6\r", second},
        // the speed menu put the hand aside while the mode was still you play
        {"5\r6\r", first},
        {"1", first},  // the game history does the same; its end comes back to the menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessPc pc;
        Game game;
        prepareForPlay(game, PlayMode::YouPlay);
        pc.random.scriptCards(both());
        ScreenScript script;
        script.keys[Entry::HoldSelection] = {"W"};
        script.keys[Entry::OptionsMenu] = {c.keys, "6\r"};
        script.keys[Entry::GameHistory] = {" "};
        script.stopBefore = [](Entry e) { return e == Entry::ComputerPlays; };
        script.run(game, pc, Entry::NewHand);

        EXPECT_EQ(script.visits(Entry::NewHand), 2);
        EXPECT_EQ(game.play.playMode, PlayMode::ComputerPlays);
        EXPECT_TRUE(game.play.autoDeal);
        EXPECT_EQ(game.table.hand, handOf(c.dealt));
        EXPECT_FALSE(game.table.restoreHandPending);
    }
}

TEST(OptionsMenuFlow, TwoReplaysThePreviousHandAndKeepsTheOneInProgress) {
    HeadlessPc pc;
    Game game;
    prepareForPlay(game, PlayMode::YouPlay);
    pc.random.scriptCards(both());
    ScreenScript script;
    script.keys[Entry::HoldSelection] = {" ", "W"};  // play the first hand, open the menu on the second
    script.keys[Entry::Settle] = {" "};
    script.keys[Entry::OptionsMenu] = {"2"};
    script.stopBefore = [&](Entry e) { return e == Entry::HoldSelection && script.visits(Entry::Replay) == 1; };
    script.run(game, pc, Entry::NewHand);

    EXPECT_EQ(script.visits(Entry::NewHand), 2);
    EXPECT_EQ(game.table.hand, handOf(first)) << "the hand before comes back";
    EXPECT_TRUE(game.play.previousHandMode);
    EXPECT_EQ(game.table.putAsideHand, handOf(second)) << "the hand in progress waits";
    EXPECT_TRUE(game.table.restoreHandPending);
    EXPECT_EQ(game.stats.handsPlayed, 1);
}

TEST(OptionsMenuFlow, OnlyYesOrEscQuitsAtTheQuitQuestion) {
    struct Case {
        std::string answer;
        bool quits;
    };
    const Case cases[] = {{"\x1b", true}, {"Y", true}, {"y", true}, {"N", false}, {"n", false}, {"\r", false}, {" ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer[0]));
        HeadlessPc pc;
        greyScreen(pc);
        Game game;
        prepareForPlay(game, PlayMode::YouPlay);
        dealOnTable(game, first);
        ScreenScript script;
        script.keys[Entry::OptionsMenu] = {"\x1b"};
        script.keys[Entry::ConfirmQuit] = {c.answer};
        const SessionEnd end = script.run(game, pc, Entry::OptionsMenu);
        EXPECT_EQ(end.exited, c.quits);
        EXPECT_EQ(script.visits(Entry::OptionsMenu), c.quits ? 1 : 2);
        EXPECT_EQ(pc.text(6, 26, 28) == "        OPTIONS MENU        ", !c.quits);
        EXPECT_EQ(game.table.hand, handOf(first));
        EXPECT_FALSE(game.table.restoreHandPending);
    }
}

TEST(OptionsMenuFlow, RestartKeepsModeAutoDealSoundAndAPendingRestoreAndResetsTheRest) {
    struct Case {
        PlayMode mode;
        bool autoDeal;
    };
    for (const Case& c : {Case{PlayMode::YouPlay, true}, Case{PlayMode::ComputerPlays, false}}) {
        SCOPED_TRACE(c.mode == PlayMode::YouPlay ? "you play" : "computer plays");
        HeadlessPc pc;
        greyScreen(pc);
        Game game;
        prepareForPlay(game, c.mode);
        dealOnTable(game, second);
        game.play.autoDeal = c.autoDeal;
        game.table.putAsideHand = handOf(first);
        game.table.restoreHandPending = true;
        game.pacing.soundLevel = SoundLevel::Some;
        game.pacing.speedNumber = 8;
        game.pacing.speedFactor = 0.12f;
        game.stats.handsPlayed = 30;
        game.stats.coinsWon = -20;
        game.stats.mistakes = 4;
        game.stats.history.counts[10] = 30;
        ScreenScript script;
        script.keys[Entry::OptionsMenu] = {"4"};
        script.keys[Entry::ConfirmRestart] = {"Y"};
        script.stopBefore = [](Entry e) { return e == Entry::HoldSelection || e == Entry::ComputerPlays; };
        script.run(game, pc, Entry::OptionsMenu);

        EXPECT_EQ(script.visits(Entry::Restart), 1);
        EXPECT_EQ(script.visits(Entry::NewHand), 1);
        EXPECT_EQ(game.table.hand, handOf(first)) << "the hand put aside is the first after the restart";
        EXPECT_FALSE(game.table.restoreHandPending);
        EXPECT_EQ(game.play.playMode, c.mode);
        EXPECT_EQ(game.play.autoDeal, c.autoDeal);
        EXPECT_EQ(game.pacing.soundLevel, SoundLevel::Some);
        EXPECT_EQ(game.pacing.speedNumber, 5);
        EXPECT_FLOAT_EQ(game.pacing.speedFactor, 0.35f);
        EXPECT_EQ(game.stats, SessionStats{});
    }
}

TEST(OptionsMenuFlow, NoAtRestartOrMainMenuComesBackWithNothingChanged) {
    for (const char* keys : {"4", "9"}) {
        for (const char* answer : {"N", "n", "\r", "\x1b", "q"}) {
            SCOPED_TRACE(std::string(keys) + " then " + std::to_string(answer[0]));
            HeadlessPc pc;
            greyScreen(pc);
            Game game;
            prepareForPlay(game, PlayMode::YouPlay);
            dealOnTable(game, first);
            game.stats.handsPlayed = 3;
            const Game before = game;
            ScreenScript script;
            script.keys[Entry::OptionsMenu] = {keys};
            script.keys[Entry::ConfirmRestart] = {answer};
            script.keys[Entry::ConfirmMainMenu] = {answer};
            const SessionEnd end = script.run(game, pc, Entry::OptionsMenu);
            EXPECT_FALSE(end.exited);
            EXPECT_EQ(script.visits(Entry::OptionsMenu), 2);
            EXPECT_EQ(game, before);
            EXPECT_EQ(pc.text(6, 26, 28), "        OPTIONS MENU        ");
        }
    }
}

TEST(OptionsMenuFlow, MainMenuStartsAgainFromTheLoadState) {
    HeadlessPc pc;
    greyScreen(pc);
    Game game;
    prepareForPlay(game, PlayMode::ComputerPlays);
    dealOnTable(game, first);
    game.pacing.soundLevel = SoundLevel::Off;
    game.stats.handsPlayed = 9;
    game.table.restoreHandPending = true;
    ScreenScript script;
    script.keys[Entry::OptionsMenu] = {"9"};
    script.keys[Entry::ConfirmMainMenu] = {"y"};
    script.keys[Entry::FullStart] = {"   "};  // one key for each page of the credits
    script.stopBefore = [](Entry e) { return e == Entry::TitleAndMenu; };
    const double before = pc.clock.now();
    const SessionEnd end = script.run(game, pc, Entry::OptionsMenu);

    EXPECT_EQ(end.lastEntry, Entry::TitleAndMenu);
    EXPECT_EQ(script.visits(Entry::FullStart), 1);
    EXPECT_EQ(game.pacing.soundLevel, SoundLevel::All);
    EXPECT_EQ(game.stats, SessionStats{});
    EXPECT_EQ(game.table, Table{}) << "no hand, nothing put aside";
    EXPECT_FLOAT_EQ(game.pacing.speedFactor, 0) << "play has not begun";
    EXPECT_GT(game.pacing.delayUnit, 0) << "measured again";
    EXPECT_GE(pc.clock.now() - before, 5) << "the five-second measurement ran";
    EXPECT_FALSE(pc.random.reseeds.empty());
}

}  // namespace
}  // namespace dw::test
