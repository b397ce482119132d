#pragma once
#include <string_view>

#include "platform/platform.hpp"

namespace dw {

inline constexpr std::string_view bannerLine = "           DEALWISE           ";

// The double frame of six rows from `topRow`, columns 24-55, in blue, with the banner and a
// 30-character subtitle in red on its third and fourth rows. Leaves red on light grey.
void drawBanner(TextScreen& screen, int topRow, std::string_view subtitle);

// Clears the screen and draws the banner in the frame of rows 3-8, the subtitle at row 6.
// Leaves blue on light grey.
void drawBannerFrame(Platform& pc, std::string_view subtitle);

// "hh:mm" at row 1, column 74, in the colour in effect. Returns the time of day it shows, in
// seconds since midnight, so that a screen that waits knows when the clock must change.
double showClock(Platform& pc);

}  // namespace dw
