// Hold selection: its prompts, the keys, the joystick, and every way out of it.
#include <gtest/gtest.h>

#include "session/play_table.hpp"

namespace dw::test {
namespace {

// Runs the hold selection one step at a time on a laid-out hand, with key presses and stick
// movements scheduled beforehand on the table's clock. A step returns the Entry of the state it
// leaves for, or Entry::Exit when no input leads out; the holds, the prompts and the marks can
// then be checked. The keyboard tests come first, then those for the joystick, which share the
// helpers placed before them. This hand has a pair of aces, so the correct play holds the first
// two cards.
constexpr std::string_view hand = "Ac Ad 5s 9h 2c | 2d 3d 4d 6d 7d";
// The glyph that marks the selected card on row 11 when there is a joystick.
constexpr unsigned char arrow = 24;

// A text expected on the screen. It is compared over its full length, so the blanks that pad it
// count as well.
struct Line {
    int row;
    int column;
    std::string_view text;
};

// No key is pressed, so each step draws its prompts and ends in Exit. When tryAgainMode and
// previousHandMode are both set, the try-again prompt is the one shown.
TEST(HoldSelection, PromptsForEachKindOfHand) {
    struct Case {
        std::string_view what;
        bool tryAgainMode, previousHandMode, autoDeal, joystick;
        std::vector<Line> lines;
        std::vector<int> blankRows;  // rows with nothing from column 18 on
    };
    // Rows 13 to 16 are the same for every fresh hand. Row 17 depends on automatic dealing and row
    // 19 on the joystick, so the cases add those themselves.
    const std::vector<Line> fresh = {
        {13, 20, "* Use the C,V,B,N,M keys to hold/discard *"},
        {14, 22, "* Press the spacebar to play the hand *"},
        {15, 25, "* Press P for the correct play *"},
        {16, 25, "* Press W for the options menu *"},
    };
    // Takes the list by value, so adding lines for one case leaves the shared list as it was for
    // the next.
    auto with = [](std::vector<Line> lines, std::initializer_list<Line> more) {
        lines.insert(lines.end(), more);
        return lines;
    };
    // The try-again case has a joystick, and the previous-hand case has both a joystick and
    // automatic dealing. Their blank rows 17 and 19 show that neither prompt appears outside a
    // fresh hand.
    const Case cases[] = {
        {"fresh, auto deal off", false, false, false, false,
         with(fresh, {{17, 25, "*  Press D for Automatic Deal  *"}}), {19}},
        {"fresh, auto deal on", false, false, true, false,
         with(fresh, {{17, 25, "* Press D to cancel Auto Deal  *"}}), {19}},
        {"fresh, with a joystick", false, false, false, true,
         with(fresh, {{17, 25, "*  Press D for Automatic Deal  *"}, {19, 23, "* Press J for joystick instructions *"}}),
         {}},
        {"try again", true, false, false, true,
         {{13, 20, "Try again or press P for the correct play"}, {15, 20, "        Press spacebar when ready        "}},
         {14, 16, 17, 19}},
        {"try again of a replay", true, true, false, false,
         {{13, 20, "Try again or press P for the correct play"}, {15, 20, "        Press spacebar when ready        "}},
         {14, 16, 17, 19}},
        {"previous hand", false, true, true, true,
         {{13, 19, "Select cards or press P for the correct play"}, {15, 20, "        Press spacebar when ready        "}},
         {14, 16, 17, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.lay(hand);
        table.game.play.tryAgainMode = c.tryAgainMode;
        table.game.play.previousHandMode = c.previousHandMode;
        table.game.play.autoDeal = c.autoDeal;
        table.game.stick.joystickPresent = c.joystick;
        // The stick rests at its centre with the button up, so it cannot move the arrow or end the
        // step.
        table.pc.stick.set({100, 100, false});
        table.game.stick = {c.joystick, false, 125, 75, 75, 125};
        EXPECT_EQ(table.step(Entry::HoldSelection), Entry::Exit);
        for (const Line& line : c.lines) {
            SCOPED_TRACE(line.text);
            EXPECT_EQ(table.text(line.row, line.column, static_cast<int>(line.text.size())), line.text);
            EXPECT_EQ(table.foreground(line.row, line.column + 2), color::blue);
        }
        for (int row : c.blankRows) EXPECT_EQ(table.text(row, 18, 50), std::string(50, ' ')) << row;
        // The arrow under the first card only with a joystick; the clock kept up.
        EXPECT_EQ(table.pc.screen().cell(11, 17).glyph, c.joystick ? arrow : ' ');
        EXPECT_EQ(table.text(1, 74, 5), "12:00");
        // A selection opens with no card held, which is a mask of five ones.
        EXPECT_EQ(table.game.play.playerHolds, discardAll);
    }
}

TEST(HoldSelection, TogglesPrintHoldAndBlanks) {
    struct Case {
        std::string_view keys;
        // One entry for each card from left to right: 0 is held, 1 is discarded.
        HoldMask holds;
        std::string_view marks;  // row 10, columns 13 to 67
    };
    // C, V, B, N and M stand for cards 1 to 5, in either letter case. HOLD for card n starts at
    // column 15 + 12 * (n - 1), so "vM" prints it at columns 27 and 63. In "pbv", P holds cards 1
    // and 2, then B holds card 3 and V lets card 2 go, which leaves blanks there and not an X.
    const Case cases[] = {
        {"c", {0, 1, 1, 1, 1}, "  HOLD                                                 "},
        {"cc", {1, 1, 1, 1, 1}, "                                                       "},
        {"vM", {1, 0, 1, 1, 0}, "              HOLD                                HOLD "},
        {"CVBNM", {0, 0, 0, 0, 0}, "  HOLD        HOLD        HOLD        HOLD        HOLD "},
        // P marks the discards with an X; a toggle then writes over the mark
        {"p", {0, 0, 1, 1, 1}, "  HOLD        HOLD          X           X           X  "},
        {"pbv", {0, 1, 0, 1, 1}, "  HOLD                    HOLD          X           X  "},
        // keys that are no rule of the loop change nothing
        {"qz9\r", {1, 1, 1, 1, 1}, "                                                       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        PlayTable table;
        table.lay(hand);
        // Pressed after the opening drain, which would otherwise swallow the keys.
        table.pressLater(c.keys);
        table.step(Entry::HoldSelection);
        EXPECT_EQ(table.game.play.playerHolds, c.holds);
        EXPECT_EQ(table.text(10, 13, 55), c.marks);
        // Holds are judged when the hand is played, so toggling them adds no mistake.
        EXPECT_EQ(table.game.stats.mistakes, 0);
        // Keyboard holds are silent.
        EXPECT_EQ(table.audibleTones(), 0);
    }
}

TEST(HoldSelection, KeysTypedBeforeTheDrainAreLost) {
    PlayTable table;
    table.lay(hand);
    table.typeNow("cv ");                 // typed while the cards were dealt
    table.pc.keys.pressAt(0.2, 'b');      // during the drain of 0.35 s at speed 5
    table.pc.keys.pressAt(0.5, 'n');      // after it
    EXPECT_EQ(table.step(Entry::HoldSelection), Entry::Exit);
    // N alone took effect, on card 4. Had the early spacebar survived, the step would have ended
    // in Draw and not in Exit.
    EXPECT_EQ(table.game.play.playerHolds, (HoldMask{1, 1, 1, 0, 1}));
}

TEST(HoldSelection, WaysOut) {
    struct Case {
        std::string_view what;
        std::string_view keys;
        bool tryAgainMode, previousHandMode, joystick;
        Entry next;
    };
    // Try-again and replay each switch off X, and J needs a joystick. In "cw " the C toggles a
    // card and stays, then W leaves before the spacebar is reached.
    const Case cases[] = {
        {"Esc", "\x1b", false, false, false, Entry::ConfirmQuit},
        {"W", "W", false, false, false, Entry::OptionsMenu},
        {"w", "w", false, false, false, Entry::OptionsMenu},
        {"spacebar", " ", false, false, false, Entry::Draw},
        {"x replays the previous hand", "x", false, false, false, Entry::Replay},
        {"X as well", "X", false, false, false, Entry::Replay},
        {"X does nothing in a try-again", "X", true, false, false, Entry::Exit},
        {"X does nothing in a replay", "x", false, true, false, Entry::Exit},
        {"J without a joystick does nothing", "j", false, false, false, Entry::Exit},
        {"J with one", "J", false, false, true, Entry::JoystickInstructions},
        {"the first rule that leaves wins", "cw ", false, false, false, Entry::OptionsMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.lay(hand);
        table.game.play.tryAgainMode = c.tryAgainMode;
        table.game.play.previousHandMode = c.previousHandMode;
        table.game.stick = {c.joystick, false, 125, 75, 75, 125};
        table.pc.stick.set({100, 100, false});
        table.pressLater(c.keys);
        // Copied before the step, to compare with the hand that a replay puts aside.
        const Hand dealt = table.game.table.hand;
        EXPECT_EQ(table.step(Entry::HoldSelection), c.next);
        if (c.next == Entry::Replay) {
            EXPECT_EQ(table.game.table.putAsideHand, dealt);
            EXPECT_TRUE(table.game.table.restoreHandPending);
            EXPECT_TRUE(table.game.play.previousHandMode);
        } else {
            EXPECT_FALSE(table.game.table.restoreHandPending);
        }
        // The flag tells the instructions screen that it was opened from a hand in play. It must
        // be set on that way out and stay clear on the others.
        EXPECT_EQ(table.game.stick.joystickHelpFromPlay, c.next == Entry::JoystickInstructions);
    }
}

TEST(HoldSelection, OwnCardsGoStraightOnToTheEditor) {
    struct Case {
        std::string_view what;
        double at;  // when the key comes
        Key key;
        bool leftForTheEditor;
    };
    // The drain ends 0.351 s in at speed 5. Whatever comes after it is the editor's: even a
    // spacebar must not play the hand on the table while the player's own cards are pending.
    const Case cases[] = {
        {"typed while the cards were dealt", 0.0, 'c', false},
        {"during the drain", 0.2, ' ', false},
        {"a spacebar just after the drain", 0.354, ' ', true},
        {"Esc just after the drain", 0.355, keyEsc, true},
        {"a toggle just after the drain", 0.356, 'c', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.lay(hand);
        table.game.table.ownCardsPending = true;
        table.pc.keys.pressAt(c.at, c.key);
        EXPECT_EQ(table.step(Entry::HoldSelection), Entry::CardEditor);
        // The step ends just after the drain at 0.351 s, without waiting for a key.
        EXPECT_LT(table.pc.clock.now(), 0.36);
        EXPECT_EQ(table.game.play.playerHolds, discardAll);
        EXPECT_EQ(table.game.stats.mistakes, 0);
        // The step may end before the last keys are due, at 0.354 to 0.356 s. Moving the clock
        // past them makes sure that readKey finds any key that was not drained.
        table.pc.clock.advanceTo(0.4);
        const std::optional<Key> left = table.pc.platform().readKey();
        EXPECT_EQ(left.has_value(), c.leftForTheEditor);
    }
}

TEST(HoldSelection, OneDPressSwitchesAutoDealOnce) {
    struct Case {
        std::string_view keys;
        bool before, after;
        std::string_view notice;
    };
    // Each press flips the setting, in either letter case: "ddD" goes from off to on, off and on
    // again. The notice replaces the prompt on row 17 and names the state after the last press.
    const Case cases[] = {
        {"d", false, true, "           Auto Deal is on             "},
        {"D", true, false, "           Auto Deal is off            "},
        {"dd", false, false, "           Auto Deal is off            "},
        {"ddD", false, true, "           Auto Deal is on             "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        PlayTable table;
        table.lay(hand);
        table.game.play.autoDeal = c.before;
        table.pressLater(c.keys);
        table.step(Entry::HoldSelection);
        EXPECT_EQ(table.game.play.autoDeal, c.after);
        EXPECT_EQ(table.text(17, 22, 39), c.notice);
        // The notice starts at column 22 with eleven blanks, so column 33 is its first letter.
        EXPECT_EQ(table.foreground(17, 33), color::red);
    }
}

// ---- the joystick ----------------------------------------------------------------------

constexpr StickState centre{100, 100, false};
// The tests set limits of 75 and 125. 140 and 60 lie outside them and 100 lies between, so each of
// these states pushes along one axis and leaves the other at rest.
constexpr StickState right{140, 100, false};
constexpr StickState left{60, 100, false};
constexpr StickState up{100, 60, false};
constexpr StickState down{100, 140, false};
constexpr StickState fire{100, 100, true};

// The stick is in this state between the two times, in seconds on the table's clock, and at the
// centre afterwards.
struct Push {
    double from, to;
    StickState state;
};

// Lays the hand, switches the joystick on and schedules two changes for each push: into its state,
// then back to the centre. Without the second change a short flick would become a push held to the
// end of the run.
void joystickTable(PlayTable& table, std::initializer_list<Push> pushes) {
    table.lay(hand);
    table.game.stick = {true, true, 125, 75, 75, 125};
    table.pc.stick.set(centre);
    for (const Push& push : pushes) {
        table.pc.stick.setAt(push.from, push.state);
        table.pc.stick.setAt(push.to, centre);
    }
}

// Returns the column of the arrow on row 11, or 0 when there is none. It scans the whole row, so
// an arrow left behind after a move is reported as a failure.
int arrowColumn(PlayTable& table) {
    int found = 0;
    for (int column = 1; column <= 80; ++column) {
        if (table.pc.screen().cell(11, column).glyph == arrow) {
            EXPECT_EQ(found, 0) << "two arrows";
            found = column;
        }
    }
    return found;
}

TEST(HoldSelectionStick, TheArrowMovesAndWraps) {
    struct Case {
        std::string_view what;
        std::vector<Push> pushes;
        int position;
    };
    // A push of 0.1 s is too short to count, while one of 0.5 s moves one card. Held from 1.0 to
    // 3.3 s, the stick moves the arrow at about 1.0, 1.8 and 2.6 s, from card 1 to card 4; the
    // next move would come after the release.
    const Case cases[] = {
        {"no push", {}, 1},
        {"right once", {{1.0, 1.5, right}}, 2},
        {"a push shorter than the check does nothing", {{1.0, 1.1, right}}, 1},
        {"left from the first card wraps to the fifth", {{1.0, 1.5, left}}, 5},
        {"right from the fifth wraps to the first", {{1.0, 1.5, left}, {3.0, 3.5, right}}, 1},
        {"held right, it keeps walking: one card per 0.8 s", {{1.0, 3.3, right}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.lay(hand);
        // The second value is the instructions' flag. It starts out true so that the check at the
        // end can see it cleared.
        table.game.stick = {true, true, 125, 75, 75, 125};
        table.pc.stick.set(centre);
        for (const Push& push : c.pushes) {
            table.pc.stick.setAt(push.from, push.state);
            table.pc.stick.setAt(push.to, centre);
        }
        EXPECT_EQ(table.step(Entry::HoldSelection), Entry::Exit);
        EXPECT_EQ(table.game.play.cursorPosition, c.position);
        // Cards are 12 columns apart, so the arrow stands at column 17 for the first card and at
        // 65 for the fifth.
        EXPECT_EQ(arrowColumn(table), 17 + 12 * (c.position - 1));
        // Opening the selection with a joystick clears the instructions' flag.
        EXPECT_FALSE(table.game.stick.joystickHelpFromPlay);
    }
}

// A press counts once however long it lasts, and the button has to be released before it can
// toggle again. Two separate presses therefore hold the card and let it go.
TEST(HoldSelectionStick, FireTogglesTheCardUnderTheArrowOnce) {
    struct Case {
        std::string_view what;
        std::vector<Push> pushes;
        std::vector<std::pair<double, Key>> keys;
        HoldMask holds;
        int clicks;
    };
    const Case cases[] = {
        {"a press", {{1.0, 1.05, fire}}, {}, {0, 1, 1, 1, 1}, 1},
        {"two presses", {{1.0, 1.05, fire}, {2.0, 2.05, fire}}, {}, discardAll, 2},
        {"held for two seconds: once", {{1.0, 3.0, fire}}, {}, {0, 1, 1, 1, 1}, 1},
        // Nothing is read while the button is held; the key waits and acts after it.
        {"a key during the hold", {{1.0, 3.0, fire}}, {{2.0, 'c'}}, discardAll, 1},
        {"after moving right", {{1.0, 1.5, right}, {3.0, 3.05, fire}}, {}, {1, 0, 1, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.game.pacing.soundLevel = SoundLevel::Some;
        table.lay(hand);
        table.game.stick = {true, false, 125, 75, 75, 125};
        table.pc.stick.set(centre);
        for (const Push& push : c.pushes) {
            table.pc.stick.setAt(push.from, push.state);
            table.pc.stick.setAt(push.to, centre);
        }
        for (const auto& [at, key] : c.keys) table.pc.keys.pressAt(at, key);
        table.step(Entry::HoldSelection);
        EXPECT_EQ(table.game.play.playerHolds, c.holds);
        // Fire clicks at 600 hertz, but a key is silent. With the key during the hold, card 1 is
        // toggled twice, first by fire and then by C, so it ends up discarded after a single
        // click.
        EXPECT_EQ(table.tonesOf(600), c.clicks);
    }
}

TEST(HoldSelectionStick, UpPlaysDownReplays) {
    struct Case {
        std::string_view what;
        Push push;
        bool tryAgainMode;
        Entry next;
    };
    // As with sideways pushes, 0.5 s counts and 0.1 s does not. Unlike the X key, holding the
    // stick down starts a replay during a try-again as well.
    const Case cases[] = {
        {"held up plays the hand", {1.0, 1.5, up}, false, Entry::Draw},
        {"a flick up does not", {1.0, 1.1, up}, false, Entry::Exit},
        {"held down replays", {1.0, 1.5, down}, false, Entry::Replay},
        {"held down replays in a try-again too", {1.0, 1.5, down}, true, Entry::Replay},
        {"a flick down does not", {1.0, 1.1, down}, false, Entry::Exit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        joystickTable(table, {c.push});
        table.game.play.tryAgainMode = c.tryAgainMode;
        // Copied before the step, because a replay must put aside exactly the hand that was on the
        // table.
        const Hand dealt = table.game.table.hand;
        EXPECT_EQ(table.step(Entry::HoldSelection), c.next);
        if (c.next == Entry::Replay) {
            EXPECT_TRUE(table.game.play.previousHandMode);
            EXPECT_TRUE(table.game.table.restoreHandPending);
            EXPECT_EQ(table.game.table.putAsideHand, dealt);
            EXPECT_EQ(table.text(13, 1, 80), std::string(80, ' '));  // the screen was cleared
        }
        if (c.next == Entry::Draw) {
            // Played as with the spacebar: judged (all discarded, wrong) and drawn.
            EXPECT_EQ(table.game.stats.mistakes, 1);
        }
    }
}

// Each position lasts a second or more, long enough to play, replay, toggle or move if the stick
// were read. The presence flag alone keeps it from having any effect.
TEST(HoldSelectionStick, IgnoredWithoutAJoystick) {
    PlayTable table;
    table.lay(hand);
    table.game.stick = {false, false, 125, 75, 75, 125};
    table.pc.stick.set(centre);
    table.pc.stick.setAt(1.0, up);
    table.pc.stick.setAt(2.0, down);
    table.pc.stick.setAt(3.0, fire);
    table.pc.stick.setAt(4.0, right);
    EXPECT_EQ(table.step(Entry::HoldSelection), Entry::Exit);
    EXPECT_EQ(table.game.play.playerHolds, discardAll);
    // 0 means that no arrow was drawn anywhere on row 11.
    EXPECT_EQ(arrowColumn(table), 0);
}

}  // namespace
}  // namespace dw::test
