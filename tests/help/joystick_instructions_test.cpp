#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_pc.hpp"
#include "presentation/styles.hpp"
#include "help/help_screens.hpp"
#include "support/scripted_session.hpp"

namespace dw::test {
namespace {

constexpr char esc = 27;

struct StickRig {
    HeadlessPc pc;
    Game game;

    StickRig() {
        prepareForPlay(game, PlayMode::YouPlay);
        game.stick.joystickPresent = true;
        pc.screen().setColor(color::black, color::lightGrey);
        pc.stick.set({128, 100, false});
    }

    std::optional<Entry> run(const std::string& keys = "") {
        pc.type(keys);
        try {
            return showJoystickInstructions(game, pc.platform());
        } catch (const StopRun&) {
            return std::nullopt;
        }
    }
};

struct Limits {
    float right;
    float left;
    float up;
    float down;
};

void expectLimits(const JoystickSettings& stick, Limits want) {
    EXPECT_FLOAT_EQ(stick.stickRightLimit, want.right);
    EXPECT_FLOAT_EQ(stick.stickLeftLimit, want.left);
    EXPECT_FLOAT_EQ(stick.stickUpLimit, want.up);
    EXPECT_FLOAT_EQ(stick.stickDownLimit, want.down);
}

TEST(JoystickScreen, ShowsItsTextsInTheirColoursAndLeavesBlack) {
    struct Text {
        int row;
        int column;
        int colour;
        std::string text;
    };
    const std::vector<Text> texts{
        {5, 23, color::red, "WE DETECT YOU HAVE A JOYSTICK !"},
        {18, 19, color::red, "      Please center your joystick now."},
        {10, 15, color::blue, "To use your joystick:"},
        {12, 19, color::blue, "1. Push joystick left or right to SELECT card."},
        {13, 19, color::blue, "2. Push fire button 1 to HOLD or UN-HOLD card."},
        {14, 19, color::blue, "3. Push and hold the joystick up to PLAY hand."},
        {15, 19, color::blue, "4. Push joystick down to REPLAY the last hand."},
        {16, 19, color::blue, "5. Push joystick up to CONTINUE between hands."},
        {20, 15, color::blue, "Press Spacebar or fire button 1 to continue."},
    };
    StickRig rig;
    rig.pc.screen().printAt(3, 1, "a hand that was on the table");
    EXPECT_EQ(rig.run(), std::nullopt) << "it waits for the spacebar or the button";
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(rig.pc.text(t.row, t.column, static_cast<int>(t.text.size())), t.text);
        for (int c = t.column; c < t.column + static_cast<int>(t.text.size()); ++c) {
            ASSERT_EQ(rig.pc.screen().cell(t.row, c).foreground, t.colour) << "column " << c;
            ASSERT_EQ(rig.pc.screen().cell(t.row, c).background, color::lightGrey) << "column " << c;
        }
    }
    EXPECT_EQ(rig.pc.text(3, 1, 28), std::string(28, ' ')) << "the screen was cleared";
    EXPECT_EQ(rig.pc.screen().foreground(), color::black);
    EXPECT_EQ(rig.pc.screen().background(), color::lightGrey);
}

TEST(JoystickScreen, TheCentreGivesLimitsAQuarterAwayOnEachSide) {
    struct Case {
        const char* name;
        StickState centre;
        Limits want;
    };
    const std::vector<Case> cases{
        {"a 0-255 stick at rest", {128, 128, false}, {160, 96, 96, 160}},
        {"off centre", {120, 80, false}, {150, 90, 60, 100}},
        {"odd readings", {7, 201, false}, {8.75f, 5.25f, 150.75f, 251.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StickRig rig;
        rig.pc.stick.set(c.centre);
        EXPECT_EQ(rig.run(" "), Entry::NewHand);
        expectLimits(rig.game.stick, c.want);
    }
}

TEST(JoystickScreen, WaysOut) {
    struct Case {
        const char* name;
        std::string keys;
        std::optional<Entry> want;
        bool calibrated;
    };
    const std::vector<Case> cases{
        {"spacebar", " ", Entry::NewHand, true},
        {"Esc skips the calibration", std::string(1, esc), Entry::TitleAndMenu, false},
        {"other keys are ignored", "jJ\rx0", std::nullopt, false},
        {"other keys, then the spacebar", "jJ\rx0 ", Entry::NewHand, true},
        {"other keys, then Esc", std::string("\rq") + esc, Entry::TitleAndMenu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StickRig rig;
        rig.game.stick.stickRightLimit = 1;  // from an earlier calibration
        rig.game.stick.stickLeftLimit = 2;
        rig.game.stick.stickUpLimit = 3;
        rig.game.stick.stickDownLimit = 4;
        EXPECT_EQ(rig.run(c.keys), c.want);
        if (c.calibrated) {
            expectLimits(rig.game.stick, {160, 96, 75, 125});
        } else {
            expectLimits(rig.game.stick, {1, 2, 3, 4});
        }
        EXPECT_EQ(rig.pc.keys.keysRead(), c.keys.size());
    }
}

TEST(JoystickScreen, TheFireButtonLeavesAndTheCentreIsReadOnlyOnceItIsUp) {
    struct Case {
        const char* name;
        double pressAt;    // when the button goes down (0: already down on entry)
        double releaseAt;  // when it comes up, with the stick moved to (110, 90)
    };
    const std::vector<Case> cases{
        {"held down on entry", 0, 0.75},
        {"pressed while the screen waits", 1.5, 2.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StickRig rig;
        // While the button is down the stick is pulled far off: a centre read then is wrong.
        if (c.pressAt == 0) {
            rig.pc.stick.set({250, 250, true});
        } else {
            rig.pc.stick.setAt(c.pressAt, {250, 250, true});
        }
        rig.pc.stick.setAt(c.releaseAt, {110, 90, false});
        EXPECT_EQ(rig.run(), Entry::NewHand) << "no key is needed";
        expectLimits(rig.game.stick, {137.5f, 82.5f, 67.5f, 112.5f});
        EXPECT_GE(rig.pc.clock.now(), c.releaseAt);
        EXPECT_LT(rig.pc.clock.now(), c.releaseAt + 0.1) << "the release is noticed soon";
    }
}

TEST(JoystickScreen, OpenedFromPlayPutsTheHandAsideForTheNextDeal) {
    struct Case {
        const char* name;
        bool fromPlay;
        std::string keys;
        Entry want;
        bool putAside;
    };
    const std::vector<Case> cases{
        {"after the probe", false, " ", Entry::NewHand, false},
        {"with J during a hand", true, " ", Entry::NewHand, true},
        {"with J, then Esc", true, std::string(1, esc), Entry::TitleAndMenu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StickRig rig;
        rig.game.stick.joystickHelpFromPlay = c.fromPlay;
        for (int slot = 1; slot <= 10; ++slot) rig.game.table.hand.slot(slot) = slot * 5;
        const Hand onTable = rig.game.table.hand;
        EXPECT_EQ(rig.run(c.keys), c.want);
        EXPECT_EQ(rig.game.table.restoreHandPending, c.putAside);
        EXPECT_EQ(rig.game.table.putAsideHand, c.putAside ? onTable : Hand{});
        EXPECT_EQ(rig.game.table.hand, onTable);
        EXPECT_EQ(rig.game.stick.joystickHelpFromPlay, c.fromPlay) << "the hold selection clears it, not this screen";
    }
}


// ---- with the screens around it --------------------------------------------------------------

TEST(JoystickScreen, TheRestartProbeShowsItOnlyForAReadingAboveFive) {
    struct Case {
        int reading;
        bool present;
    };
    for (const Case c : {Case{0, false}, Case{5, false}, Case{6, true}, Case{128, true}}) {
        SCOPED_TRACE("reading " + std::to_string(c.reading));
        StickRig rig;
        rig.game.stick = JoystickSettings{};
        rig.pc.stick.set({c.reading, 100, false});
        rig.pc.type(" ");

        Entry next = runEntry(Entry::Restart, rig.game, rig.pc.platform());
        EXPECT_EQ(rig.game.stick.joystickPresent, c.present);
        EXPECT_EQ(next, c.present ? Entry::JoystickInstructions : Entry::NewHand);
        if (next == Entry::JoystickInstructions) {
            next = runEntry(next, rig.game, rig.pc.platform());
            EXPECT_EQ(next, Entry::NewHand) << "the restart goes on to the first hand";
            const float h = static_cast<float>(c.reading);
            expectLimits(rig.game.stick, {h + 0.25f * h, h - 0.25f * h, 75, 125});
            EXPECT_FALSE(rig.game.table.restoreHandPending);
        } else {
            expectLimits(rig.game.stick, {0, 0, 0, 0});
            EXPECT_EQ(rig.pc.keys.keysRead(), 0u);
        }
    }
}

// Esc on a screen opened with J goes by the main menu; the restart after it finds the stick
// again, and that screen ends as if opened from play: the hand of that moment comes back.
TEST(JoystickScreen, AfterEscFromJTheNextRestartStillBringsTheHandBack) {
    StickRig rig;
    rig.game.stick.joystickHelpFromPlay = true;  // as the J key leaves it
    for (int slot = 1; slot <= 10; ++slot) rig.game.table.hand.slot(slot) = 53 - slot;
    const Hand onTable = rig.game.table.hand;

    rig.pc.type(std::string(1, esc));
    EXPECT_EQ(runEntry(Entry::JoystickInstructions, rig.game, rig.pc.platform()), Entry::TitleAndMenu);
    EXPECT_FALSE(rig.game.table.restoreHandPending);

    rig.pc.type(" ");
    EXPECT_EQ(runEntry(Entry::Restart, rig.game, rig.pc.platform()), Entry::JoystickInstructions);
    EXPECT_EQ(runEntry(Entry::JoystickInstructions, rig.game, rig.pc.platform()), Entry::NewHand);
    EXPECT_TRUE(rig.game.table.restoreHandPending);
    EXPECT_EQ(rig.game.table.putAsideHand, onTable);
}

TEST(JoystickScreen, JDuringAHandBringsTheSameTenCardsBack) {
    StickRig rig;
    rig.game.stick = {true, false, 160, 96, 75, 125};  // centred on (128, 100) before
    const std::vector<int> dealt{2, 17, 33, 48, 12, 5, 22, 39, 41, 50};
    rig.pc.random.scriptCards(dealt);
    // Late enough for the deal and the drain at the start of the hold selection.
    rig.pc.keys.pressAt(60, 'j');
    rig.pc.keys.pressAt(61, ' ');

    std::vector<Entry> entries;
    Entry entry = Entry::NewHand;
    try {
        for (int steps = 0; steps < 20 && entry != Entry::Exit; ++steps) {
            entries.push_back(entry);
            entry = runEntry(entry, rig.game, rig.pc.platform());
        }
    } catch (const StopRun&) {
    }
    ASSERT_GE(entries.size(), 4u);
    const auto joystickScreen = std::find(entries.begin(), entries.end(), Entry::JoystickInstructions);
    ASSERT_NE(joystickScreen, entries.end()) << "J opened the joystick screen";
    ASSERT_NE(std::find(joystickScreen, entries.end(), Entry::NewHand), entries.end()) << "then a new deal";

    Hand first;
    for (int slot = 1; slot <= 10; ++slot) first.slot(slot) = dealt[static_cast<std::size_t>(slot - 1)];
    EXPECT_EQ(rig.game.table.hand, first) << "the fresh deal gave way to the hand put aside";
    EXPECT_FALSE(rig.game.table.restoreHandPending);
    EXPECT_EQ(entries.back(), Entry::HoldSelection) << "and it is played from the start";
    EXPECT_EQ(rig.pc.text(19, 23, 37), "* Press J for joystick instructions *");
}

}  // namespace
}  // namespace dw::test
