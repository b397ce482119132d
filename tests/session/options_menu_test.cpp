/*
 * Runs the OptionsMenu entry alone and checks what it draws, where each key leads and what it
 * changes in the game. Every test starts from MenuFixture, which lays one hand on the table and a
 * different one in the put-aside slot, so a save can be told from no save. Keys are typed before
 * the menu runs. A result with an entry means that the menu was left; an empty result means that
 * it used up the keys and was still waiting. Leads to other screens are only returned, never
 * followed.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/shown_hand.hpp"
#include "session/options_fixture.hpp"

namespace dw::test {
namespace {

// Foreground numbers as stored in the screen cells. A local black, 0, is added where the clock's
// colour is checked.
constexpr int blue = 1, red = 4;

// Shares no card with the other hand below, so a comparison of either slot gives a clear answer.
const TenCards onTable{cardFromText("Ac"), cardFromText("7d"), cardFromText("7h"), cardFromText("Js"),
                       cardFromText("2c"), cardFromText("Kd"), cardFromText("3s"), cardFromText("9h"),
                       cardFromText("Qc"), cardFromText("5d")};
const TenCards putAsideEarlier{cardFromText("2h"), cardFromText("3h"), cardFromText("4h"), cardFromText("5h"),
                               cardFromText("6h"), cardFromText("7c"), cardFromText("8c"), cardFromText("9c"),
                               cardFromText("Tc"), cardFromText("Jc")};

// Brings the menu's surroundings into a known state. The put-aside slot is filled but its pending
// flag is not raised, so a test that wants a waiting restore must set the flag itself.
struct MenuFixture {
    HeadlessPc pc;
    Game game;
    explicit MenuFixture(PlayMode mode) {
        prepareForPlay(game, mode);
        dealOnTable(game, onTable);
        game.table.putAsideHand = handOf(putAsideEarlier);
        greyScreen(pc);
    }
    // Queues all keys at once and runs one visit. An empty string only draws the menu and lets it
    // wait, which is how the drawing tests use it.
    std::optional<Entry> run(const std::string& keys) {
        pc.type(keys);
        return runOne(Entry::OptionsMenu, game, pc);
    }
};

TEST(OptionsMenu, DrawsEveryEntryInItsPlaceAndColour) {
    struct Case {
        PlayMode mode;
        SoundLevel sound;
        // The text is padded to 21 characters, so the S of PLAYS is wiped when the mode goes back
        // to you play.
        std::string playRow;   // row 16 from column 31
        // Dots stand for blanks and for letters in another colour. In you play the letters of YOU
        // PLAY are red; when the computer plays, COMPUTER and PLAYS are.
        std::string redPart;   // the red letters of that span
        // Four characters wide in each case, so that a shorter word covers all of SOME.
        std::string label;
    };
    const Case cases[] = {
        {PlayMode::YouPlay, SoundLevel::All, "6  COMPUTER/YOU PLAY ", "............YOU.PLAY.", "ALL "},
        {PlayMode::ComputerPlays, SoundLevel::Some, "6  COMPUTER/YOU PLAYS", "...COMPUTER.....PLAYS", "SOME"},
        {PlayMode::YouPlay, SoundLevel::Off, "6  COMPUTER/YOU PLAY ", "............YOU.PLAY.", "OFF "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playRow + " " + c.label);
        MenuFixture f(c.mode);
        f.game.pacing.soundLevel = c.sound;
        EXPECT_EQ(f.run(""), std::nullopt) << "the menu waits for a key";

        EXPECT_EQ(f.pc.text(5, 25, 30), "           DEALWISE           ");
        EXPECT_EQ(f.pc.text(6, 26, 28), "        OPTIONS MENU        ");
        EXPECT_EQ(inColour(f.pc, 6, 26, 28, red), "........OPTIONS.MENU........");
        struct Line {
            int row, column;
            std::string text;
        };
        // Row 16 is left out because it mixes two colours; it has its own checks below.
        const Line blueLines[] = {
            {11, 31, "1  GAME HISTORY"},      {12, 31, "2  PLAY PREVIOUS HAND"}, {13, 31, "3  CHANGE MACHINES"},
            {14, 31, "4  RESTART GAME"},      {15, 31, "5  CHANGE PLAY SPEED"},  {17, 31, "7  DEAL YOUR OWN CARDS"},
            {18, 31, "8  SOUND = "},          {19, 31, "9  MAIN MENU"},          {23, 60, "Esc to quit"},
            {23, 9, "Press Enter to play"},
        };
        for (const Line& line : blueLines) {
            SCOPED_TRACE(line.text);
            EXPECT_EQ(f.pc.text(line.row, line.column, static_cast<int>(line.text.size())), line.text);
            // Looks at the first character of the line only, which is enough for entries drawn in
            // one colour.
            EXPECT_EQ(f.pc.screen().cell(line.row, line.column).foreground, blue);
        }
        EXPECT_EQ(f.pc.text(16, 31, 21), c.playRow);
        EXPECT_EQ(inColour(f.pc, 16, 31, 21, red), c.redPart);
        EXPECT_EQ(f.pc.screen().cell(16, 31).foreground, blue);
        // Column 42 is 31 + 11: the 6, two blanks and the eight letters of COMPUTER come before
        // the slash.
        EXPECT_EQ(f.pc.screen().cell(16, 42).foreground, blue) << "the slash";
        EXPECT_EQ(f.pc.text(18, 42, 4), c.label);
        EXPECT_EQ(f.pc.screen().cell(18, 42).foreground, red);
        EXPECT_EQ(f.pc.text(1, 74, 5), "12:00");
    }
}

TEST(OptionsMenu, TheClockRunsWhileTheMenuWaits) {
    MenuFixture f(PlayMode::YouPlay);
    // Two seconds before the minute changes. The menu gets no key, so the new time can only come
    // from the waiting loop.
    f.pc.clock.setStartOfDay(12 * 3600 + 58);
    f.run("");
    EXPECT_EQ(f.pc.text(1, 74, 5), "12:01");
}

// Which entry each key leads to, and which keys put the hand on the table aside first.
TEST(OptionsMenu, EachKeyLeadsWhereItShouldAndPutsTheHandAsideWhereListed) {
    // One row for each way out of the menu, with the state expected after it. Keys 5, 6 and 8 stay
    // in the menu and are tested further down.
    struct Case {
        const char* name;
        PlayMode mode;
        bool restoreBefore;
        // The literal with the ignored keys is split before its 4, because a hex escape takes in
        // every hex digit that follows and would swallow it.
        std::string keys;
        Entry want;
        bool putAside;        // putAsideHand now holds the hand on the table
        bool restoreAfter;
        bool previousHandMode;
        bool ownCardsPending;
        PlayMode modeAfter;
        bool cleared;         // the menu was wiped for the hand to be shown again
    };
    constexpr auto you = PlayMode::YouPlay;
    constexpr auto computer = PlayMode::ComputerPlays;
    const Case cases[] = {
        // game history: the hand is kept only when the player was in the middle of it
        {"1 you", you, false, "1", Entry::GameHistory, true, true, false, false, you, false},
        {"1 computer", computer, false, "1", Entry::GameHistory, false, false, false, false, computer, false},
        // previous hand, in either mode
        {"2 you", you, false, "2", Entry::Replay, true, true, true, false, you, false},
        {"2 computer", computer, false, "2", Entry::Replay, true, true, true, false, computer, false},
        {"4", you, false, "4", Entry::ConfirmRestart, false, false, false, false, you, false},
        // own cards: saved with the pending flag already set, so a restore stays as it was
        {"7 you", you, false, "7", Entry::Show, true, false, false, true, you, true},
        {"7 computer, restore pending", computer, true, "7", Entry::Show, true, true, false, true, you, true},
        {"9", you, false, "9", Entry::ConfirmMainMenu, false, false, false, false, you, false},
        {"Esc", you, false, "\x1b", Entry::ConfirmQuit, false, false, false, false, you, false},
        {"Enter you", you, false, "\r", Entry::NewHand, true, true, false, false, you, false},
        {"Enter computer", computer, false, "\r", Entry::NewHand, false, false, false, false, computer, false},
        {"Enter computer, restore pending", computer, true, "\r", Entry::NewHand, false, true, false, false, computer,
         false},
        // ignored keys before the one that counts change nothing
        {"ignored, then 4", you, false, "0xW \x08" "4", Entry::ConfirmRestart, false, false, false, false, you, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture f(c.mode);
        f.game.table.restoreHandPending = c.restoreBefore;
        // Kept for comparison because key 7 turns computer play into you play but leaves auto deal
        // alone, unlike key 6.
        const bool autoDeal = f.game.play.autoDeal;
        const Pacing pacing = f.game.pacing;
        EXPECT_EQ(f.run(c.keys), c.want);
        // The slot either holds the table's hand or still has the earlier one. A save that was not
        // asked for would overwrite the earlier hand and fail here.
        EXPECT_EQ(f.game.table.putAsideHand, handOf(c.putAside ? onTable : putAsideEarlier));
        EXPECT_EQ(f.game.table.hand, handOf(onTable));
        EXPECT_EQ(f.game.table.restoreHandPending, c.restoreAfter);
        EXPECT_EQ(f.game.play.previousHandMode, c.previousHandMode);
        EXPECT_EQ(f.game.table.ownCardsPending, c.ownCardsPending);
        EXPECT_EQ(f.game.play.playMode, c.modeAfter);
        EXPECT_EQ(f.game.play.autoDeal, autoDeal);
        EXPECT_EQ(f.game.pacing, pacing);
        // The first menu entry serves as a probe for the whole menu: only key 7 wipes it before
        // leaving, and the other exits leave it standing.
        EXPECT_EQ(f.pc.text(11, 31, 15), c.cleared ? std::string(15, ' ') : "1  GAME HISTORY");
    }
}

// Compares the redrawn row with a menu drawn from scratch in the target mode, so a letter left in
// the old colour or an S left behind is caught.
TEST(OptionsMenu, SixSwitchesThePlayModeInPlaceBothWays) {
    struct Drawn {
        std::string text, redPart, bluePart;
    };
    auto row16 = [](HeadlessPc& pc) {
        return Drawn{pc.text(16, 31, 21), inColour(pc, 16, 31, 21, red), inColour(pc, 16, 31, 21, blue)};
    };
    // These two must be declared before the cases, which refer to them, and each is run once so
    // that its screen is drawn.
    MenuFixture freshYou(PlayMode::YouPlay), freshComputer(PlayMode::ComputerPlays);
    freshYou.run("");
    freshComputer.run("");

    struct Case {
        PlayMode from;
        std::string keys;
        PlayMode want;
        bool autoDeal;
        // A reference, so the case reads the screen of the fixture above rather than a copy.
        MenuFixture& lookLike;
        int clockColour;  // the redraw leaves its last colour, and the key loop's clock uses it
    };
    constexpr int black = 0;
    const Case cases[] = {
        {PlayMode::YouPlay, "6", PlayMode::ComputerPlays, true, freshComputer, blue},
        {PlayMode::ComputerPlays, "6", PlayMode::YouPlay, false, freshYou, red},
        {PlayMode::YouPlay, "66", PlayMode::YouPlay, false, freshYou, red},
        {PlayMode::ComputerPlays, "66", PlayMode::ComputerPlays, true, freshComputer, blue},
        // the sound label's redraw ends in black again
        {PlayMode::YouPlay, "68", PlayMode::ComputerPlays, true, freshComputer, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys + (c.from == PlayMode::YouPlay ? " from you play" : " from computer plays"));
        MenuFixture f(c.from);
        // Set beforehand so that the switch has something to clear.
        f.game.play.previousHandMode = true;
        // Starts from the opposite of the wanted value; the check would prove nothing if auto deal
        // were right already.
        f.game.play.autoDeal = !c.autoDeal;
        const std::uint64_t before = f.pc.screen().generation();
        EXPECT_EQ(f.run(c.keys), std::nullopt) << "6 stays in the menu";
        EXPECT_EQ(f.game.play.playMode, c.want);
        EXPECT_EQ(f.game.play.autoDeal, c.autoDeal);
        EXPECT_FALSE(f.game.play.previousHandMode);
        EXPECT_FALSE(f.game.table.restoreHandPending) << "switching puts nothing aside";
        const Drawn got = row16(f.pc), want = row16(c.lookLike.pc);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.redPart, want.redPart);
        EXPECT_EQ(got.bluePart, want.bluePart);
        EXPECT_GT(f.pc.screen().generation(), before);
        EXPECT_EQ(f.pc.text(11, 31, 15), "1  GAME HISTORY") << "redrawn in place, not the whole menu";
        // The clock shows five characters from column 74. Two presses from you play end in you
        // play again, so the last redraw leaves red, just as one press from computer plays does.
        for (int column = 74; column <= 78; ++column) {
            EXPECT_EQ(f.pc.screen().cell(1, column).foreground, c.clockColour) << "clock column " << column;
        }
    }
}

// The order is Off, Some, All and back to Off. Two presses from Some therefore pass All and end at
// Off, and three presses from any level return to it.
TEST(OptionsMenu, EightCyclesTheSoundLevelAndNeverLeaves) {
    struct Case {
        SoundLevel from;
        std::string keys;
        SoundLevel want;
        std::string label;
    };
    const Case cases[] = {
        {SoundLevel::Off, "8", SoundLevel::Some, "SOME"},
        {SoundLevel::Some, "8", SoundLevel::All, "ALL "},
        {SoundLevel::All, "8", SoundLevel::Off, "OFF "},
        {SoundLevel::Some, "88", SoundLevel::Off, "OFF "},
        // three presses bring the first value back
        {SoundLevel::Off, "888", SoundLevel::Off, "OFF "},
        {SoundLevel::Some, "888", SoundLevel::Some, "SOME"},
        {SoundLevel::All, "888", SoundLevel::All, "ALL "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys + " to " + c.label);
        MenuFixture f(PlayMode::YouPlay);
        f.game.pacing.soundLevel = c.from;
        EXPECT_EQ(f.run(c.keys), std::nullopt);
        EXPECT_EQ(f.game.pacing.soundLevel, c.want);
        EXPECT_EQ(f.pc.text(18, 31, 15), "8  SOUND = " + c.label);
        // Blanks come back as dots, so ALL with its padding reads as ALL and a dot. Three
        // characters are compared for that reason; the fourth is covered by the text check above.
        EXPECT_EQ(inColour(f.pc, 18, 42, 4, red).substr(0, 3), c.label.substr(0, 3));
        EXPECT_FALSE(f.game.table.restoreHandPending);
    }
}

// The speed menu runs inside the same visit: 5 opens it, a digit sets the speed, and Enter or Esc
// returns to the options. For 592 and Enter the 9 turns the sound off, then the 2 changes only the
// speed.
TEST(OptionsMenu, SpeedMenuComesBackToAFreshMenuAndNineSilences) {
    struct Case {
        PlayMode mode;
        std::string keys;
        int speed;
        SoundLevel sound;
        std::string label;
        bool putAside;
    };
    const Case cases[] = {
        {PlayMode::YouPlay, "59\r", 9, SoundLevel::Off, "OFF ", true},
        {PlayMode::ComputerPlays, "59\x1b", 9, SoundLevel::Off, "OFF ", false},
        {PlayMode::YouPlay, "53\r", 3, SoundLevel::All, "ALL ", true},
        // 9 silences; a later digit does not bring the sound back
        {PlayMode::ComputerPlays, "592\r", 2, SoundLevel::Off, "OFF ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        MenuFixture f(c.mode);
        // Empty because closing the speed menu leads back to the options menu, which then finds no
        // more keys.
        EXPECT_EQ(f.run(c.keys), std::nullopt);
        EXPECT_EQ(f.game.pacing.speedNumber, c.speed);
        EXPECT_EQ(f.game.pacing.soundLevel, c.sound);
        EXPECT_EQ(f.pc.text(6, 26, 28), "        OPTIONS MENU        ") << "the menu is drawn again";
        EXPECT_EQ(f.pc.text(10, 29, 23), std::string(23, ' ')) << "nothing of the speed menu is left";
        EXPECT_EQ(f.pc.text(18, 42, 4), c.label);
        // Opening the speed menu puts the hand aside in you play only. The flag stays raised after
        // the return, so the next deal brings the hand back even if the mode is switched first.
        EXPECT_EQ(f.game.table.restoreHandPending, c.putAside);
    }
}

}  // namespace
}  // namespace dw::test
