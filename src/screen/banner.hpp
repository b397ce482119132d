#pragma once
#include <string_view>

#include "platform/platform.hpp"

namespace dw {

inline constexpr std::string_view bannerLine = "           DEALWISE           ";

// Clears the screen and draws the double frame of rows 3-8 with the banner and a
// 30-character subtitle at row 6. Leaves blue on light grey.
void drawBannerFrame(Platform& pc, std::string_view subtitle);

// "hh:mm" at row 1, column 74, in the colour in effect.
void showClock(Platform& pc);

}  // namespace dw
