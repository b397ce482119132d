#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/headless/headless_pc.hpp"
#include "presentation/styles.hpp"
#include "session/entry_points.hpp"
#include "support/scripted_session.hpp"

namespace dw::test {
namespace {

std::optional<Entry> runQuestion(Game& game, HeadlessPc& pc) {
    try {
        return runEntry(Entry::ConfirmQuit, game, pc.platform());
    } catch (const StopRun&) {
        return std::nullopt;
    }
}

TEST(ConfirmQuit, AsksInBlueOnAClearedScreenAndKeepsTheClockGoing) {
    HeadlessPc pc;
    Game game;
    pc.clock.setStartOfDay(9 * 3600 + 41 * 60 + 59.5);
    pc.screen().setColor(color::red, color::lightGrey);
    pc.screen().printAt(5, 25, "           DEALWISE           ");
    EXPECT_EQ(runQuestion(game, pc), std::nullopt) << "it waits for a key";

    EXPECT_EQ(pc.text(5, 25, 30), std::string(30, ' '));
    EXPECT_EQ(pc.text(10, 31, 18), "QUIT VIDEO POKER ?");
    EXPECT_EQ(pc.text(12, 33, 13), " type Y or N ");
    for (int column = 31; column < 31 + 18; ++column) {
        EXPECT_EQ(pc.screen().cell(10, column).foreground, color::blue) << "column " << column;
    }
    EXPECT_EQ(pc.screen().cell(12, 34).foreground, color::blue);
    // Started at 09:41:59 and waited past the minute: the clock was refreshed while waiting.
    EXPECT_EQ(pc.text(1, 74, 5), "09:42");
    EXPECT_EQ(pc.screen().cell(1, 74).foreground, color::black);
    EXPECT_EQ(pc.screen().cell(25, 80).background, color::lightGrey);
}

TEST(ConfirmQuit, OnlyTheFirstKeyCountsAndNoLeadsBackToWhereTheGameStands) {
    struct Case {
        const char* name;
        std::string keys;
        float speedFactor;  // 0 until play has begun
        Entry next;
        bool handDealt = true;
    };
    const Case cases[] = {
        {"Y quits", "Y", 0.35f, Entry::Exit},
        {"y quits", "y", 0, Entry::Exit},
        {"Esc quits", "\x1b", 0.35f, Entry::Exit},
        {"n during play: the options menu", "n", 0.35f, Entry::OptionsMenu},
        {"N before play: the main menu", "N", 0, Entry::TitleAndMenu},
        {"Enter is no", "\r", 0.01f, Entry::OptionsMenu},
        {"any other key is no", "q", 0, Entry::TitleAndMenu},
        {"a yes after the first key is too late", "xy", 0.35f, Entry::OptionsMenu},
        // A restart with a joystick, Esc on its screen, Esc at the menu: the speed is set
        // but no hand has been dealt, so there is nothing the options menu could play.
        {"no before the first deal: the main menu", "n", 0.35f, Entry::TitleAndMenu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        Game game;
        game.pacing.speedFactor = c.speedFactor;
        if (c.handDealt) {
            for (int slot = 1; slot <= 10; ++slot) game.table.hand.slot(slot) = slot;
        }
        pc.type(c.keys);
        EXPECT_EQ(runQuestion(game, pc), c.next);
        EXPECT_EQ(pc.keys.keysRead(), 1u);
        if (c.next == Entry::Exit) {
            for (int row = 1; row <= 25; ++row) EXPECT_EQ(pc.screen().rowText(row), std::string(80, ' ')) << row;
        } else {
            EXPECT_EQ(pc.text(10, 31, 18), "QUIT VIDEO POKER ?") << "the next screen clears it, not the question";
        }
    }
}

}  // namespace
}  // namespace dw::test
