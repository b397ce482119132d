/*
 * Checks how a joystick's state in SDL becomes the numbers of a game port: axis positions from 1
 * to 255, 0 when there is no stick, and a fire button that remembers a short press. The fixture
 * attaches a virtual stick to SDL and moves it through its own handle, while port has to find and
 * read the same stick through SDL by itself. A test calls attach before move or button, since both
 * need the open handle.
 */
#include "platform/joystick/sdl_game_port.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/sdl_subsystem.hpp"

namespace dw::test {
namespace {

TEST(GamePortCount, GrowsRightAndDownAroundAWellCentredMiddle) {
    struct Case {
        int axis;
        int count;
    };
    // The cases fit 1 + (axis + 32768) * 254 / 65535, rounded down: 0 gives 1 + 127 = 128 and
    // 32766 gives 254. Only the outermost position reaches 255.
    const Case cases[] = {
        {-32768, 1}, {-32767, 1}, {-16384, 64}, {-1, 127}, {0, 128}, {1, 128}, {16384, 191}, {32766, 254}, {32767, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis);
        EXPECT_EQ(gamePortCount(c.axis), c.count);
    }
    // A connected stick, pushed all the way left or up, still never reads as no stick.
    int previous = 0;
    // The axis is an int because a 16-bit counter could not pass 32767 to end the loop. Steps of 7
    // stop at 32766; the table above covers the very end.
    for (int axis = -32768; axis <= 32767; axis += 7) {
        const int count = gamePortCount(axis);
        ASSERT_GE(count, previous);
        ASSERT_GT(count, noStickCount);
        previous = count;
    }
}

struct Reading {
    int x;
    int y;
    bool fire;
    bool operator==(const Reading&) const = default;
};

// Lets a failed EXPECT_EQ print the reading in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "{x " << r.x << ", y " << r.y << ", fire " << (r.fire ? "down" : "up") << "}";
}

// SDL's virtual joystick goes through the same driver code as a stick on the game machine:
// attached, moved and pulled out inside the test.
class VirtualStickTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl_.running());
        // With a real stick connected, port might read that one instead of the virtual stick.
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is connected";
    }
    void TearDown() override { detach(); }

    void attach(int buttons = 2) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, buttons, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        index_ = index;
        handle_ = SDL_JoystickOpen(index);
        ASSERT_NE(handle_, nullptr);
    }
    void detach() {
        if (handle_ == nullptr) return;
        // The id has to be read while the handle is still open. Detaching needs a device index,
        // and indexes shift as sticks come and go, so the loop looks up the current index by this
        // id.
        const SDL_JoystickID id = SDL_JoystickInstanceID(handle_);
        SDL_JoystickClose(handle_);
        handle_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
    }
    void move(int x, int y) {
        // SDL only applies these values at its next joystick update, so the port sees a move or a
        // press only if it updates SDL when it reads.
        SDL_JoystickSetVirtualAxis(handle_, 0, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(handle_, 1, static_cast<Sint16>(y));
    }
    void button(bool down) { SDL_JoystickSetVirtualButton(handle_, 0, down ? SDL_PRESSED : SDL_RELEASED); }

    Reading read() {
        const int x = port.stickX();
        const int y = port.stickY();
        return {x, y, port.fireButton()};
    }

    // Declared before port, so it is constructed first and destroyed last: the joystick subsystem
    // is up for the port's whole life.
    SdlSubsystem sdl_{SDL_INIT_JOYSTICK};
    SDL_Joystick* handle_ = nullptr;
    int index_ = -1;
    SdlGamePort port;
};

TEST_F(VirtualStickTest, NoJoystickReadsZeroAndTheButtonUp) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(port.stickX(), 0);
        EXPECT_EQ(port.stickY(), 0);
        EXPECT_FALSE(port.fireButton());
    }
}

TEST_F(VirtualStickTest, PositionsGrowToTheRightAndDownwards) {
    attach();
    struct Case {
        const char* where;
        int x, y;
        int wantX, wantY;
    };
    const Case cases[] = {
        {"centre", 0, 0, 128, 128}, {"left", -32768, 0, 1, 128},  {"right", 32767, 0, 255, 128},
        {"up", 0, -32768, 128, 1},  {"down", 0, 32767, 128, 255}, {"half right, half up", 16384, -16384, 191, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        move(c.x, c.y);
        EXPECT_EQ(port.stickX(), c.wantX);
        EXPECT_EQ(port.stickY(), c.wantY);
    }
    // the probe at a restart finds the stick at rest
    move(0, 0);
    EXPECT_GT(port.stickX(), 5);
}

TEST_F(VirtualStickTest, APressBetweenTwoReadingsCountsOnce) {
    attach();
    port.fireButton();
    // down and up again while the game was busy reading the axes
    button(true);
    // Neither axis reading asks for the button, yet the first must note the press and the second
    // must not lose it on release. By the time fireButton is called the button is up again, so
    // only a remembered press can make it true.
    port.stickX();
    button(false);
    port.stickY();
    EXPECT_TRUE(port.fireButton());
    EXPECT_FALSE(port.fireButton()) << "one press, one reading";

    // held down, it reads as down at every reading until it is let go
    button(true);
    EXPECT_TRUE(port.fireButton());
    EXPECT_TRUE(port.fireButton());
    button(false);
    // The readings while it was held have used up the press, so nothing remembered is left over
    // after the release.
    EXPECT_FALSE(port.fireButton());
}

TEST_F(VirtualStickTest, OnlyTheFirstButtonIsFireButtonOne) {
    attach();
    // SDL counts buttons from 0, so this is the second one.
    SDL_JoystickSetVirtualButton(handle_, 1, SDL_PRESSED);
    port.stickX();
    EXPECT_FALSE(port.fireButton());
}

TEST_F(VirtualStickTest, AStickPulledOutReadsCentredAndWorksAgainWhenPluggedBackIn) {
    attach();
    move(-32768, -32768);  // pushed left and up, fire held: what an unplug must not freeze
    button(true);
    EXPECT_EQ(read(), (Reading{1, 1, true}));

    detach();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A stick that was there and has gone reads as centred, not as noStickCount, which is what
        // a port that never had a stick returns.
        EXPECT_EQ(read(), (Reading{centredStickCount, centredStickCount, false})) << "nothing pushed, button up";
    }

    attach();
    move(32767, 32767);
    // The stick attached now is a new device to SDL with its button up, so the press held on the
    // old one must not carry over.
    EXPECT_EQ(read(), (Reading{255, 255, false}));
    button(true);
    EXPECT_TRUE(port.fireButton());
}

TEST_F(VirtualStickTest, AStickPluggedInAfterStartIsFound) {
    // The port has now looked once and found nothing; it must look again later and not settle on
    // that answer.
    EXPECT_EQ(port.stickX(), noStickCount);
    attach();
    move(0, 32767);
    EXPECT_EQ(read(), (Reading{128, 255, false}));
}

}  // namespace
}  // namespace dw::test
