// The settle entry: what follows a scored hand in each mode, with and without a replay
// pending, and the waits it runs.
#include <gtest/gtest.h>

#include "session/play_table.hpp"

namespace dw::test {
namespace {

// Each prompt carries its own padding, and the two start in different columns of row 17, which is
// why the check below picks the column by the prompt.
constexpr std::string_view dealPrompt = "         PRESS SPACEBAR TO DEAL        ";
constexpr std::string_view continuePrompt = "        Press Spacebar to continue       ";

struct Timed {
    double at;
    Key key;
};

// One run of the settle entry: the state it starts from, the keys it meets, and the entry, flags,
// screen and time it must end with.
struct Case {
    std::string_view what;
    PlayMode mode;
    bool autoDeal;
    bool restorePending;
    int speed;
    // These keys are already in the queue, so they meet the rules for pending keys: in YouPlay the
    // first five are thrown away, while in ComputerPlays a single key is looked at.
    std::string typed;          // waiting when the settle starts
    // Keys that arrive during the wait, timed in virtual seconds from the start of the run.
    std::vector<Timed> later;
    Entry next;
    bool tryAgainAfter;
    bool restorePendingAfter;
    // Empty means that row 17 must be blank across all 80 columns, either because no prompt was
    // needed or because the screen was cleared for a try-again.
    std::string_view prompt;    // what row 17 shows at the end (a try-again clears the screen)
    // The run must take at least minSeconds and less than maxSeconds. For automatic dealing, 12
    // paced units at speed 5, whose factor is 0.35, make 4.2 seconds.
    double minSeconds, maxSeconds;
};

// The table is built on the first call and lives until the program ends, so handing out a
// reference is fine. The string_view members point at literals, which last just as long.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // you play, the player deals
        {"deal with the spacebar", PlayMode::YouPlay, false, false, 5, "", {{3, ' '}}, Entry::NewHand, false, false,
         dealPrompt, 3, 3.1},
        {"X in the wait plays again at once", PlayMode::YouPlay, false, false, 5, "", {{3, 'x'}}, Entry::Show, true,
         false, "", 3, 3.1},
        {"Esc in the wait", PlayMode::YouPlay, false, false, 5, "", {{3, keyEsc}}, Entry::ConfirmQuit, false, false,
         dealPrompt, 3, 3.1},
        {"other keys are dropped", PlayMode::YouPlay, false, false, 5, "", {{2, 'q'}, {2.5, '\r'}, {3, ' '}},
         Entry::NewHand, false, false, dealPrompt, 3, 3.1},
        // five pending keys are dropped; the sixth is the one looked at
        {"X as the first pending key is lost", PlayMode::YouPlay, false, false, 5, "x", {{3, ' '}}, Entry::NewHand,
         false, false, dealPrompt, 3, 3.1},
        {"X as the sixth pending key: try again after two seconds", PlayMode::YouPlay, false, false, 5, "abcdeX", {},
         Entry::Show, true, false, "", 2, 2.1},
        // you play, automatic dealing: a pause of 12 paced units, no key looked at
        {"auto deal", PlayMode::YouPlay, true, false, 5, "", {}, Entry::NewHand, false, false, "", 4.2, 4.3},
        {"auto deal, X the sixth key", PlayMode::YouPlay, true, false, 5, "12345x", {}, Entry::Show, true, false, "",
         2, 2.1},
        {"auto deal, X the fifth key", PlayMode::YouPlay, true, false, 5, "1234x", {}, Entry::NewHand, false, false,
         "", 4.2, 4.3},
        // you play, the end of a replay
        {"replay: continue with the spacebar", PlayMode::YouPlay, false, true, 5, "", {{2, ' '}}, Entry::NewHand,
         false, true, continuePrompt, 2, 2.1},
        {"replay: X plays it again", PlayMode::YouPlay, true, true, 5, "", {{2, 'X'}}, Entry::Show, true, true,
         "", 2, 2.1},
        {"replay: Esc", PlayMode::YouPlay, false, true, 5, "", {{2, keyEsc}}, Entry::ConfirmQuit, false, true,
         continuePrompt, 2, 2.1},
        // computer plays: one key read per hand
        {"computer: next hand after the pause", PlayMode::ComputerPlays, true, false, 5, "", {}, Entry::NewHand, false,
         false, "", 4.2, 4.3},
        {"computer: no pause at speed 9", PlayMode::ComputerPlays, true, false, 9, "", {}, Entry::NewHand, false,
         false, "", 0, 0.05},
        {"computer: spacebar opens the options menu after a second", PlayMode::ComputerPlays, true, false, 5, " ", {},
         Entry::OptionsMenu, false, false, "", 1, 1.05},
        {"computer: Esc", PlayMode::ComputerPlays, true, false, 5, "\x1b", {}, Entry::ConfirmQuit, false, false, "",
         0, 0.05},
        {"computer: X means nothing", PlayMode::ComputerPlays, true, false, 9, "x", {}, Entry::NewHand, false, false,
         "", 0, 0.05},
        {"computer: one more key is dropped", PlayMode::ComputerPlays, true, false, 9, "q ", {}, Entry::NewHand, false,
         false, "", 0, 0.05},
        {"computer: the end of a replay waits for the spacebar", PlayMode::ComputerPlays, true, true, 5, "",
         {{2, 'a'}, {3, ' '}}, Entry::NewHand, false, false, continuePrompt, 3, 3.1},
    };
    return all;
}

TEST(Settle, EveryPath) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // The constructor sets up play for the mode, and the lines after it override what the case
        // needs, so they have to follow it.
        PlayTable table(c.mode);
        table.game.play.autoDeal = c.autoDeal;
        table.game.table.restoreHandPending = c.restorePending;
        table.game.play.tryAgainMode = true;  // cleared by every settle
        setSpeed(table.game, c.speed);
        table.typeNow(c.typed);
        // The clock of a new table starts at zero, so these times are also the times since the
        // settle began. The same fact lets the elapsed time below be read straight from the clock.
        for (const Timed& t : c.later) table.pc.keys.pressAt(t.at, t.key);
        EXPECT_EQ(table.step(Entry::Settle), c.next);
        EXPECT_EQ(table.game.play.tryAgainMode, c.tryAgainAfter);
        // In YouPlay a pending restore survives the settle, so that the new hand can bring back
        // the hand put aside. In ComputerPlays the end of a replay clears it.
        EXPECT_EQ(table.game.table.restoreHandPending, c.restorePendingAfter);
        if (!c.prompt.empty()) {
            // The deal prompt starts at column 22 and the longer continue prompt at column 20.
            // Both are compared over 39 columns, so substr trims the longer one to that width.
            EXPECT_EQ(table.text(17, c.prompt == dealPrompt ? 22 : 20, 39), c.prompt.substr(0, 39));
            // Column 30 lies inside both prompts, so one position serves for either.
            EXPECT_EQ(table.foreground(17, 30), color::blue);
        } else {
            EXPECT_EQ(table.text(17, 1, 80), std::string(80, ' '));
        }
        const double took = table.pc.clock.now();
        EXPECT_GE(took, c.minSeconds);
        EXPECT_LT(took, c.maxSeconds);
    }
}

// The totals are set by hand, without scoring, to show that the wait itself paints them from the
// stats. A negative number puts its sign in the column that is blank before a positive one, hence
// "= -15" beside "=  3".
TEST(Settle, TheWaitForTheDealShowsTheNewTotals) {
    PlayTable table;
    table.game.stats.handsPlayed = 3;
    table.game.stats.coinsWon = -15;
    table.game.stats.mistakes = 2;
    // Something has to end the wait for the deal; the screen is then read as the wait left it.
    table.pc.keys.pressAt(2, ' ');
    table.step(Entry::Settle);
    EXPECT_EQ(table.text(23, 9, 18), "HANDS PLAYED =  3 ");
    EXPECT_EQ(table.text(23, 34, 16), "COINS WON = -15 ");
    EXPECT_EQ(table.text(23, 59, 14), "MISTAKES =  2 ");
    EXPECT_EQ(table.text(1, 74, 5), "12:00");
}

// Three keys arrive at the same moment. The spacebar ends the wait and takes the x with it, and
// the k must remain, which shows that exactly one extra key is dropped and not the whole queue.
TEST(Settle, TheSpacebarAfterAReplayTakesOneMoreKey) {
    PlayTable table;
    table.game.table.restoreHandPending = true;
    table.pc.keys.pressAt(2, ' ');
    table.pc.keys.pressAt(2, 'x');  // dropped with the spacebar, not taken for a try-again
    table.pc.keys.pressAt(2, 'k');
    EXPECT_EQ(table.step(Entry::Settle), Entry::NewHand);
    EXPECT_EQ(table.pc.platform().readKey(), 'k');
}

// ---- the joystick between hands ----------------------------------------------------------

constexpr StickState centre{100, 100, false};

// The stick must be held for a while before it counts. Pushed at 2.0 and let go at 2.5 it acts,
// but let go at 2.1 it is ignored and the settle goes on waiting.
TEST(SettleStick, UpDealsDownPlaysAgain) {
    struct Case {
        std::string_view what;
        bool restorePending;
        StickState state;
        double hold;
        // Exit here means that the step was still waiting when nothing more was due to happen, as
        // after the flick.
        Entry next;
        bool tryAgain;
        // A push at 2.0 acts no sooner than 2.3. With the fire button down the two seconds before
        // a try-again come on top, giving 4.3.
        double minSeconds;
    };
    const Case cases[] = {
        {"held up deals", false, {100, 60, false}, 0.5, Entry::NewHand, false, 2.3},
        {"a flick up does not", false, {100, 60, false}, 0.1, Entry::Exit, false, 0},
        {"held down plays again", false, {100, 140, false}, 0.5, Entry::Show, true, 2.3},
        {"after a replay, up continues", true, {100, 60, false}, 0.5, Entry::NewHand, false, 2.3},
        {"after a replay, down plays again", true, {100, 140, false}, 0.5, Entry::Show, true, 2.3},
        // the fire button down when the wait ends: try again, after two seconds
        {"fire held while dealing with the stick", false, {100, 60, true}, 0.5, Entry::Show, true, 4.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.game.table.restoreHandPending = c.restorePending;
        // The stick's second reading decides: 60 is below the limit of 75 and counts as up, 140 is
        // above 125 and counts as down, and the centre's 100 lies between them.
        table.game.stick = {true, false, 125, 75, 75, 125};
        table.pc.stick.set(centre);
        table.pc.stick.setAt(2.0, c.state);
        // Back to the centre, so the length of the push is exactly c.hold.
        table.pc.stick.setAt(2.0 + c.hold, centre);
        EXPECT_EQ(table.step(Entry::Settle), c.next);
        EXPECT_EQ(table.game.play.tryAgainMode, c.tryAgain);
        EXPECT_GE(table.pc.clock.now(), c.minSeconds);
    }
}

// The stick is down and its button pressed from start to end, and either would mean a try-again in
// YouPlay with a joystick present. The settle must deal the next hand regardless.
TEST(SettleStick, IgnoredWithoutAJoystickOrInComputerPlay) {
    struct Case {
        std::string_view what;
        PlayMode mode;
        bool present;
    };
    const Case cases[] = {
        {"no joystick", PlayMode::YouPlay, false},
        {"computer plays: the fire button is no try again", PlayMode::ComputerPlays, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table(c.mode);
        // Without automatic dealing, YouPlay would wait for a key that never comes and could not
        // reach NewHand.
        table.game.play.autoDeal = true;
        table.game.stick = {c.present, false, 125, 75, 75, 125};
        table.pc.stick.set({100, 140, true});
        EXPECT_EQ(table.step(Entry::Settle), Entry::NewHand);
        EXPECT_FALSE(table.game.play.tryAgainMode);
    }
}

}  // namespace
}  // namespace dw::test
