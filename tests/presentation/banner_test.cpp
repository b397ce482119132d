#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_pc.hpp"
#include "presentation/banner.hpp"
#include "presentation/styles.hpp"
#include "presentation/title_box.hpp"

namespace dw::test {
namespace {

const std::string doubleLine(30, '\xCD');

TEST(BannerFrame, ClearsAndDrawsTheFrameTheBannerAndTheSubtitle) {
    HeadlessPc pc;
    pc.screen().setColor(color::black, color::lightGrey);
    pc.screen().printAt(12, 1, "left over from the screen before");
    drawBannerFrame(pc.platform(), "         Game History         ");

    EXPECT_EQ(pc.text(12, 1, 32), std::string(32, ' '));
    EXPECT_EQ(pc.text(3, 24, 32), "\xD5" + doubleLine + "\xB8");
    for (int row = 4; row <= 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(pc.text(row, 24, 1), "\xB3");
        EXPECT_EQ(pc.text(row, 55, 1), "\xB3");
    }
    EXPECT_EQ(pc.text(4, 25, 30), std::string(30, ' '));
    EXPECT_EQ(pc.text(7, 25, 30), std::string(30, ' '));
    EXPECT_EQ(pc.text(8, 24, 32), "\xD4" + doubleLine + "\xBE");
    EXPECT_EQ(pc.text(5, 25, 30), "           DEALWISE           ");
    EXPECT_EQ(pc.text(6, 25, 30), "         Game History         ");
    EXPECT_EQ(pc.text(3, 23, 1), " ");
    EXPECT_EQ(pc.text(3, 56, 1), " ");

    const TextScreen& screen = pc.screen();
    for (int column = 24; column <= 55; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(screen.cell(3, column).foreground, color::blue);
        EXPECT_EQ(screen.cell(8, column).foreground, color::blue);
    }
    for (int column = 25; column <= 54; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(screen.cell(5, column).foreground, color::red);
        EXPECT_EQ(screen.cell(6, column).foreground, color::red);
    }
    EXPECT_EQ(screen.cell(25, 80).background, color::lightGrey);
    EXPECT_EQ(screen.foreground(), color::blue);
    EXPECT_EQ(screen.background(), color::lightGrey);
}

TEST(BannerFrame, TheTitleBoxCarriesTheVersionLine) {
    HeadlessPc pc;
    pc.screen().setColor(color::black, color::lightGrey);
    drawTitleBox(pc.platform());
    EXPECT_EQ(pc.text(5, 25, 30), "           DEALWISE           ");
    EXPECT_EQ(pc.text(6, 25, 30), "         Version 2.2          ");
}

TEST(Clock, ShowsHoursAndMinutesAtTheTopRightInTheColourInEffect) {
    struct Case {
        double timeOfDay;
        const char* shown;
        int colour;
    };
    const Case cases[] = {
        {13 * 3600 + 5 * 60 + 59, "13:05", color::black},
        {0.5, "00:00", color::blue},
        {23 * 3600 + 59 * 60 + 58, "23:59", color::red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        HeadlessPc pc;
        pc.clock.setStartOfDay(c.timeOfDay);
        pc.screen().setColor(c.colour, color::lightGrey);
        showClock(pc.platform());
        EXPECT_EQ(pc.text(1, 74, 5), c.shown);
        EXPECT_EQ(pc.text(1, 79, 2), "  ") << "only five characters";
        EXPECT_EQ(pc.screen().cell(1, 74).foreground, c.colour);
    }
}

}  // namespace
}  // namespace dw::test
