#pragma once
#include <string_view>

#include "platform/platform.hpp"

namespace dw {

inline constexpr std::string_view versionLine = "         Version 2.2          ";

// The framed banner over the main menu, the options menu and the speed menu.
void drawTitleBox(Platform& pc);

}  // namespace dw
