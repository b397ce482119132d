// The screens that wait for a key rest between their reads, as long as nothing they show
// can change; with a joystick, whose stick and button are read on every pass, they do not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "session/play_table.hpp"

namespace dw::test {
namespace {

TEST(RestingScreens, EveryScreenThatWaitsRestsAndNoneWithAStick) {
    struct Case {
        const char* what;
        Entry entry;
        std::function<void(PlayTable&)> prepare;
        std::string shown;  // at row 1 column 1 to 80 or further down: a text the screen holds
    };
    const std::string hand = "Tc Ts Jd Qs Kh | 2c 3d 4h 5s 6c";
    const Case cases[] = {
        {"main menu", Entry::TitleAndMenu, [](PlayTable&) {}, "SELECT BY NUMBER"},
        {"hold prompt", Entry::HoldSelection, [&](PlayTable& t) { t.lay(hand); }, "Press the spacebar"},
        {"quit question", Entry::ConfirmQuit, [&](PlayTable& t) { t.lay(hand); }, "QUIT VIDEO POKER ?"},
        {"options menu", Entry::OptionsMenu, [&](PlayTable& t) { t.lay(hand); }, "OPTIONS MENU"},
    };
    for (const Case& c : cases) {
        for (const bool joystick : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (joystick ? " with a joystick" : ""));
            PlayTable table;
            c.prepare(table);
            table.game.stick = {joystick, false, 125, 75, 75, 125};
            table.pc.stick.set({100, 100, false});
            EXPECT_EQ(table.step(c.entry), Entry::Exit) << "it waits for a key";
            bool found = false;
            for (int row = 1; row <= TextScreen::rows; ++row) {
                found = found || table.text(row, 1, TextScreen::columns).find(c.shown) != std::string::npos;
            }
            EXPECT_TRUE(found) << "not the screen meant";
            if (joystick && c.entry != Entry::ConfirmQuit && c.entry != Entry::OptionsMenu) {
                EXPECT_EQ(table.pc.keys.restsAsked(), 0U);
            } else {
                EXPECT_GT(table.pc.keys.restsAsked(), 0U);
                EXPECT_GT(table.pc.keys.lastRest().seconds, 0);
                EXPECT_LE(table.pc.keys.lastRest().seconds, 1);
            }
        }
    }
}

}  // namespace
}  // namespace dw::test
