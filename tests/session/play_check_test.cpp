// Judging the player's holds when the player plays the hand: the verdicts, the mistakes counted, the
// two-tens allowance, and the holds handed to the draw.
#include <gtest/gtest.h>

#include "session/play_table.hpp"

namespace dw::test {
namespace {

enum class Verdict { None, Wrong, Correct };

struct Flags {
    bool previousHandMode = false;
    bool tryAgainMode = false;
};

struct Case {
    std::string_view what;
    std::string_view hand;
    std::string_view keys;  // pressed after the opening drain
    Flags flags;
    Verdict verdict;
    HoldMask drawn;         // the mask the draw gets: the player's own holds
    int mistakes;
    bool restorePendingAfter;
    bool previousHandModeAfter;
};

constexpr std::string_view acesUp = "Ac Ad 5s 9h 2c | 2d 3d 4d 6d 7d";
constexpr std::string_view twoTens = "Tc Ts Jd Qs Kh | 2d 3d 4d 6d 7d";
constexpr std::string_view oneTen = "Tc Jd Qs Kh 5c | 2d 3d 4d 6d 7d";
constexpr std::string_view nothingToHold = "2c 4d 7s 9h 3c | 2d 3d 4d 6d 7d";

const Case cases[] = {
    // fresh hands: right plays show no verdict at all
    {"pair held", acesUp, "cv ", {}, Verdict::None, {0, 0, 1, 1, 1}, 0, false, false},
    {"nothing held when nothing should be", nothingToHold, " ", {}, Verdict::None, {1, 1, 1, 1, 1}, 0, false, false},
    {"P then space", acesUp, "p ", {}, Verdict::None, {0, 0, 1, 1, 1}, 0, false, false},
    {"P pressed twice", acesUp, "pp ", {}, Verdict::None, {0, 0, 1, 1, 1}, 0, false, false},
    // fresh hands played wrong count one mistake and still draw what the player chose
    {"nothing held", acesUp, " ", {}, Verdict::Wrong, {1, 1, 1, 1, 1}, 1, false, false},
    {"one card more", acesUp, "cvb ", {}, Verdict::Wrong, {0, 0, 0, 1, 1}, 1, false, false},
    {"one card fewer", acesUp, "c ", {}, Verdict::Wrong, {0, 1, 1, 1, 1}, 1, false, false},
    {"P then a toggle", acesUp, "pb ", {}, Verdict::Wrong, {0, 0, 0, 1, 1}, 1, false, false},
    // K Q J 10 with a second ten: either ten is right, both are wrong
    {"first ten", twoTens, "cbnm ", {}, Verdict::None, {0, 1, 0, 0, 0}, 0, false, false},
    {"second ten", twoTens, "vbnm ", {}, Verdict::None, {1, 0, 0, 0, 0}, 0, false, false},
    {"both tens", twoTens, "cvbnm ", {}, Verdict::Wrong, {0, 0, 0, 0, 0}, 1, false, false},
    {"no ten", twoTens, "bnm ", {}, Verdict::Wrong, {1, 1, 0, 0, 0}, 1, false, false},
    // one ten only: the allowance is spent without a second comparison
    {"one ten, ten dropped", oneTen, "vbn ", {}, Verdict::Wrong, {1, 0, 0, 0, 1}, 1, false, false},
    // try again: "CORRECT" without a tone, never a mistake
    {"try again right", acesUp, "cv ", {false, true}, Verdict::Correct, {0, 0, 1, 1, 1}, 0, false, false},
    {"try again wrong", acesUp, "c ", {false, true}, Verdict::Wrong, {0, 1, 1, 1, 1}, 0, false, false},
    // previous-hand replay: the put-aside hand is to come back either way
    {"replay right", acesUp, "cv ", {true, false}, Verdict::Correct, {0, 0, 1, 1, 1}, 0, true, false},
    {"replay wrong", acesUp, "v ", {true, false}, Verdict::Wrong, {1, 0, 1, 1, 1}, 0, true, true},
    {"replay, second ten", twoTens, "vbnm ", {true, false}, Verdict::Correct, {1, 0, 0, 0, 0}, 0, true, false},
};

constexpr int buzzHertz = 70;
constexpr int correctHertz = 600;

TEST(PlayCheck, Verdicts) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.lay(c.hand);
        table.game.play.previousHandMode = c.flags.previousHandMode;
        table.game.play.tryAgainMode = c.flags.tryAgainMode;
        table.pressLater(c.keys);
        ASSERT_EQ(table.step(Entry::HoldSelection), Entry::Draw);

        EXPECT_EQ(table.game.advice.correctPlay, c.drawn);
        EXPECT_EQ(table.game.stats.mistakes, c.mistakes);
        EXPECT_EQ(table.game.table.restoreHandPending, c.restorePendingAfter);
        EXPECT_EQ(table.game.play.previousHandMode, c.previousHandModeAfter);
        EXPECT_FALSE(table.game.play.wrongPlay);
        EXPECT_EQ(table.pc.screen().foreground(), color::black);

        const bool wrong = c.verdict == Verdict::Wrong;
        EXPECT_EQ(table.text(13, 34, 14),
                  wrong ? "  WRONG PLAY! "
                        : c.verdict == Verdict::Correct ? "   CORRECT    " : std::string(14, ' '));
        EXPECT_EQ(table.text(16, 24, 35), wrong ? "PRESS THE X KEY TO REPEAT THIS HAND" : std::string(35, ' '));
        if (c.verdict != Verdict::None) {
            EXPECT_EQ(table.foreground(13, 37), color::blue);
        }
        EXPECT_EQ(table.tonesOf(buzzHertz), wrong ? 1 : 0);
        // The correct tone belongs to the previous-hand replay only.
        const bool tone = c.verdict == Verdict::Correct && c.flags.previousHandMode;
        EXPECT_EQ(table.tonesOf(correctHertz), tone ? 1 : 0);
        // The prompts are gone from every row the check clears.
        for (int row : {14, 15, 17, 19}) EXPECT_EQ(table.text(row, 18, 50), std::string(50, ' ')) << row;
    }
}

TEST(PlayCheck, WrongPlayBlinksThreeTimesForThreeSeconds) {
    PlayTable table;
    table.lay(acesUp);
    table.pressLater(" ", 1.0);
    table.step(Entry::HoldSelection);
    // Blank and text, half a unit each, three times; then the draw of five cards follows,
    // but the step stops before it.
    const double took = table.pc.clock.now() - 1.0;
    EXPECT_GE(took, 6 * 0.5);
    EXPECT_LT(took, 6 * 0.5 + 0.1);
    // The buzz comes with the prompt to repeat, before the blinking.
    ASSERT_EQ(table.tonesOf(buzzHertz), 1);
    for (const ToneRecord& tone : table.pc.speaker.tones) {
        if (tone.hertz == buzzHertz) {
            EXPECT_EQ(tone.ticks, 15);
            EXPECT_LT(tone.start - 1.0, 0.05);
        }
    }
}

TEST(PlayCheck, TonesOnlyAtSoundLevelAll) {
    struct Level {
        SoundLevel level;
        int tones;
    };
    for (const Level& l : {Level{SoundLevel::Off, 0}, Level{SoundLevel::Some, 0}, Level{SoundLevel::All, 2}}) {
        SCOPED_TRACE(static_cast<int>(l.level));
        int tones = 0;
        for (std::string_view keys : {" ", "cv "}) {
            PlayTable table;
            table.lay(acesUp);
            table.game.pacing.soundLevel = l.level;
            table.game.play.previousHandMode = true;
            table.pressLater(keys);
            table.step(Entry::HoldSelection);
            tones += table.tonesOf(buzzHertz) + table.tonesOf(correctHertz);
            EXPECT_NE(table.text(13, 36, 11), std::string(11, ' '));
        }
        EXPECT_EQ(tones, l.tones);
    }
}

TEST(PlayCheck, TheAllowanceIsSpentOnce) {
    PlayTable table;
    table.lay(twoTens);
    ASSERT_TRUE(table.game.advice.tenAllowance);
    table.pressLater("vbnm ");
    table.step(Entry::HoldSelection);
    EXPECT_FALSE(table.game.advice.tenAllowance);
    EXPECT_EQ(table.game.stats.mistakes, 0);
}

// The draw gets the player's holds; the chart's hold stays for the coach and the record,
// whichever play the check accepted.
TEST(PlayCheck, TheChartsHoldOutlivesTheCheck) {
    struct Check {
        std::string_view what;
        std::string_view hand;
        std::string_view keys;
        HoldMask chart;
    };
    const Check checks[] = {
        {"a wrong play", acesUp, "c ", {0, 0, 1, 1, 1}},
        {"the other ten", twoTens, "vbnm ", {0, 1, 0, 0, 0}},
        {"P, then a toggle", acesUp, "pb ", {0, 0, 1, 1, 1}},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        table.lay(c.hand);
        table.pressLater(c.keys);
        ASSERT_EQ(table.step(Entry::HoldSelection), Entry::Draw);
        EXPECT_EQ(table.game.advice.chartPlay, c.chart);
        EXPECT_EQ(table.game.advice.correctPlay, table.game.play.playerHolds);
        EXPECT_NE(table.game.advice.correctPlay, c.chart);
    }
}

}  // namespace
}  // namespace dw::test
