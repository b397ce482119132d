/*
 * Runs the title-and-menu entry on a headless machine, with typed keys and a set stick, and checks
 * the screen it draws and the state it leaves in the game. A run ends in one of two ways: the menu
 * returns the next entry, or it is still polling when StopRun ends it, which the helper turns into
 * an empty optional. The first test reads texts and colours while the menu waits. The second
 * drives a table of starting states and keys, and compares the returned entry, mode, dealing and
 * sound with what each row expects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/headless/headless_pc.hpp"
#include "presentation/styles.hpp"
#include "session/entry_points.hpp"
#include "support/scripted_session.hpp"

namespace dw::test {
namespace {

// The menu as it stands before play begins: after the credits, sound on, no joystick yet.
Game menuGame() {
    Game game;
    // The tests enter at the menu and not at the full start, so both delay units are given the
    // same fixed value here.
    game.pacing.delayUnit = game.pacing.measuredDelayUnit = 1000;
    game.pacing.soundLevel = SoundLevel::All;
    return game;
}

// Runs the title-and-menu entry; nothing when it was still polling once the keys ran out.
std::optional<Entry> runMenu(Game& game, HeadlessPc& pc) {
    try {
        return runEntry(Entry::TitleAndMenu, game, pc.platform());
    } catch (const StopRun&) {
        // Only StopRun means that the menu was still waiting. Any other exception passes through
        // and fails the test.
        return std::nullopt;
    }
}

TEST(MainMenu, TitleBoxAndMenuTextsAtTheirPlacesAndColours) {
    HeadlessPc pc;
    Game game = menuGame();
    pc.screen().setColor(color::black, color::lightGrey);
    // Text is put where the menu writes nothing of its own, so that finding the place blank
    // afterwards proves the clearing.
    pc.screen().printAt(20, 1, "left over from the credits");
    // With no key typed the menu draws itself and polls until it is stopped, which leaves its
    // screen standing to be read.
    EXPECT_EQ(runMenu(game, pc), std::nullopt);

    struct Case {
        int row, column;
        std::string text;
        int foreground, background;
    };
    // The S at column 36 has a row of its own because its colours differ from the rest of its
    // word: light grey on red, then blue on light grey from column 37.
    const Case cases[] = {
        {5, 25, "           DEALWISE           ", color::red, color::lightGrey},
        {6, 25, "         Version 2.2          ", color::red, color::lightGrey},
        {11, 26, " *    SELECT BY NUMBER    *", color::blue, color::lightGrey},
        {14, 26, "1. Computer plays Video Poker", color::blue, color::lightGrey},
        {16, 26, "2. You play Video Poker", color::blue, color::lightGrey},
        {18, 26, "3. Review instructions", color::blue, color::lightGrey},
        {21, 36, "S", color::lightGrey, color::red},
        {21, 37, "ound on ", color::blue, color::lightGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pc.text(c.row, c.column, static_cast<int>(c.text.size())), c.text);
        // Colours are compared cell by cell, blanks included, so one wrongly coloured cell within
        // a text is enough to fail.
        for (int i = 0; i < static_cast<int>(c.text.size()); ++i) {
            EXPECT_EQ(pc.screen().cell(c.row, c.column + i).foreground, c.foreground);
            EXPECT_EQ(pc.screen().cell(c.row, c.column + i).background, c.background);
        }
    }
    EXPECT_EQ(pc.text(20, 1, 26), std::string(26, ' ')) << "the title box clears the screen";
    EXPECT_EQ(pc.text(3, 24, 1), "\xD5");
}

TEST(MainMenu, EveryKeyOfTheTable) {
    using enum SoundLevel;
    constexpr PlayMode you = PlayMode::YouPlay, computer = PlayMode::ComputerPlays;
    struct Before {
        PlayMode mode;
        bool autoDeal;
        SoundLevel sound;
        bool joystick;
        bool fire;
    };
    struct After {
        std::optional<Entry> next;  // nothing: still in the menu
        PlayMode mode;
        bool autoDeal;
        SoundLevel sound;
        // The eight characters that follow the S. The blank ending "ound on " matters: it shows
        // that the last f of "ound off" was overwritten.
        const char* soundText;
    };
    // A row is traced from its before state through its keys: "Ss" starting at All goes to Off and
    // back to All, and the menu is still open, so no next entry is expected.
    struct Case {
        const char* name;
        std::string keys;
        Before before;
        After after;
    };
    // Each play choice starts from the other mode and dealing, so that every change shows.
    const Case cases[] = {
        {"1: the computer plays, dealing on", "1", {you, false, All, false, false},
         {Entry::Restart, computer, true, All, "ound on "}},
        {"2: you play, dealing off", "2", {computer, true, All, false, false},
         {Entry::Restart, you, false, All, "ound on "}},
        {"Enter is 2", "\r", {computer, true, All, false, false}, {Entry::Restart, you, false, All, "ound on "}},
        {"3: instructions", "3", {you, true, All, false, false}, {Entry::Instructions, you, true, All, "ound on "}},
        {"Esc: the quit question", "\x1b", {computer, false, All, false, false},
         {Entry::ConfirmQuit, computer, false, All, "ound on "}},
        {"s switches all to off", "s", {you, true, All, false, false}, {std::nullopt, you, true, Off, "ound off"}},
        {"S switches off to all", "S", {you, true, Off, false, false}, {std::nullopt, you, true, All, "ound on "}},
        {"S twice is back", "Ss", {you, true, All, false, false}, {std::nullopt, you, true, All, "ound on "}},
        {"S leaves some alone", "S", {you, true, Some, false, false}, {std::nullopt, you, true, Some, "ound off"}},
        {"the switch is kept into play", "s1", {you, false, All, false, false},
         {Entry::Restart, computer, true, Off, "ound off"}},
        {"other keys are ignored", "x4 q0\x08", {you, true, All, false, false},
         {std::nullopt, you, true, All, "ound on "}},
        {"keys after a choice are left for later", "3s", {you, true, All, false, false},
         {Entry::Instructions, you, true, All, "ound on "}},
        {"fire without a joystick is ignored", "", {computer, true, All, false, true},
         {std::nullopt, computer, true, All, "ound on "}},
        {"fire with a joystick: you play, dealing kept", "", {computer, true, All, true, true},
         {Entry::Restart, you, true, All, "ound on "}},
        {"a joystick at rest changes nothing", "", {computer, true, All, true, false},
         {std::nullopt, computer, true, All, "ound on "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine and game for each row, so that no key, stick position or setting carries
        // over from the row before.
        HeadlessPc pc;
        Game game = menuGame();
        game.play.playMode = c.before.mode;
        game.play.autoDeal = c.before.autoDeal;
        game.pacing.soundLevel = c.before.sound;
        game.stick.joystickPresent = c.before.joystick;
        // The stick is set even where the game has no joystick. In that row fire is pressed and
        // must do nothing, which shows that joystickPresent decides whether the stick counts.
        pc.stick.set(StickState{100, 100, c.before.fire});
        pc.type(c.keys);
        const std::optional<Entry> next = runMenu(game, pc);
        EXPECT_EQ(next, c.after.next);
        EXPECT_EQ(game.play.playMode, c.after.mode);
        EXPECT_EQ(game.play.autoDeal, c.after.autoDeal);
        EXPECT_EQ(game.pacing.soundLevel, c.after.sound);
        // After a play choice the menu is gone, so row 11, where its heading stood, must be blank.
        // In the other outcomes, an empty one included, the menu is still on the screen and its
        // sound text can be read.
        if (next == Entry::Restart) {
            EXPECT_EQ(pc.screen().rowText(11), std::string(80, ' ')) << "a play choice clears the screen";
            EXPECT_EQ(pc.screen().cell(11, 1).background, color::lightGrey);
        } else {
            EXPECT_EQ(pc.text(21, 37, 8), c.after.soundText);
            EXPECT_EQ(pc.text(21, 36, 1), "S");
        }
        // The menu must return at the 3 without consuming the s. The row expects the sound to stay
        // at All, and the key must still be there for the next reader.
        if (c.keys == "3s") {
            EXPECT_EQ(pc.platform().readKey(), Key{'s'});
        }
    }
}

}  // namespace
}  // namespace dw::test
