/*
 * Runs the speed menu on a headless machine and checks what it draws, how digits change the pacing
 * and which keys end it. A fixture prepares a game and a grey screen, queues all keys at once and
 * reports whether the menu returned or was still waiting when they ran out. The game and screen
 * stay readable in both cases, so the tests can look at a menu that is still open.
 */
#include <gtest/gtest.h>

#include <string>

#include "session/options_fixture.hpp"
#include "session/speed_menu.hpp"

namespace dw::test {
namespace {

constexpr int black = 0, blue = 1, red = 4;

struct SpeedFixture {
    HeadlessPc pc;
    Game game;
    SpeedFixture() {
        prepareForPlay(game, PlayMode::YouPlay);
        greyScreen(pc);
    }
    // True when the menu returned, false when it was still waiting as the keys ran out.
    bool run(const std::string& keys) {
        pc.type(keys);
        try {
            showSpeedMenu(game, pc.platform());
            return true;
        } catch (const StopRun&) {
            return false;
        }
    }
};

TEST(SpeedMenu, DrawsItsTextsUnderTheTitleBox) {
    SpeedFixture f;
    // With no keys the menu draws itself and stops at its first wait, which leaves the untouched
    // screen to check.
    EXPECT_FALSE(f.run(""));
    struct Line {
        int row, column;
        std::string text;
    };
    const Line lines[] = {
        {10, 29, "*  CHANGE SPEED MENU  *"},  {13, 29, "Pick a speed from 0 to 9"},
        {15, 28, "9 is the fastest but does"}, {16, 28, "not have all sound effects"},
        {18, 31, "is the present speed"},      {23, 9, "Press Enter to continue"},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        EXPECT_EQ(f.pc.text(line.row, line.column, static_cast<int>(line.text.size())), line.text);
        EXPECT_EQ(f.pc.screen().cell(line.row, line.column).foreground, blue);
    }
    EXPECT_EQ(f.pc.text(6, 25, 30), "         Version 2.2          ") << "the version line stays";
    EXPECT_EQ(f.pc.text(18, 28, 3), " 5 ");
    // The blanks around the digit are not red, which shows as dots; only the number itself stands
    // out from the blue text.
    EXPECT_EQ(inColour(f.pc, 18, 28, 3, red), ".5.");
    EXPECT_EQ(f.pc.text(1, 74, 5), "12:00");
    EXPECT_EQ(f.pc.screen().cell(1, 74).foreground, blue) << "the key loop's clock is drawn in the blue left by the texts";
}

// Each digit takes effect at once, without Enter, and a later one replaces it: "13" ends at speed
// 3, not 1 or 13. Speed 9 also turns the sound off.
TEST(SpeedMenu, DigitsSetTheSpeedUntilEnterOrEsc) {
    struct Case {
        std::string keys;
        bool returned;
        int speed;
        float factor;
        SoundLevel sound;
    };
    const Case cases[] = {
        {"\r", true, 5, 0.35f, SoundLevel::All},
        {"\x1b", true, 5, 0.35f, SoundLevel::All},
        {"0\r", true, 0, 2.0f, SoundLevel::All},
        {"7", false, 7, 0.18f, SoundLevel::All},
        {"9\r", true, 9, 0.01f, SoundLevel::Off},
        {"13\x1b", true, 3, 0.71f, SoundLevel::All},
        // letters, blanks and the like are ignored; the menu stays
        {"xY -", false, 5, 0.35f, SoundLevel::All},
        // the key after Enter is left for whoever reads next
        {"4\r8", true, 4, 0.5f, SoundLevel::All},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SpeedFixture f;
        EXPECT_EQ(f.run(c.keys), c.returned);
        EXPECT_EQ(f.game.pacing.speedNumber, c.speed);
        EXPECT_FLOAT_EQ(f.game.pacing.speedFactor, c.factor);
        EXPECT_EQ(f.game.pacing.soundLevel, c.sound);
        EXPECT_EQ(f.pc.text(18, 28, 3), " " + std::to_string(c.speed) + " ");
        EXPECT_EQ(f.pc.screen().cell(18, 29).foreground, red);
        if (c.returned) {
            EXPECT_EQ(f.pc.screen().foreground(), black) << "leaves black on grey";
        }
    }
    // A separate run, because the case loop does not look at the keys left over.
    SpeedFixture f;
    f.run("4\r8");
    EXPECT_EQ(f.pc.platform().readKey(), Key{'8'});
}

}  // namespace
}  // namespace dw::test
