#pragma once
// The framed banner over the main menu, the options menu and the speed menu, and the version
// it shows, which the credits show too.
#include <string>

#include "platform/platform.hpp"

namespace dw {

// "Version 2.2": the program's version as the screens show it.
std::string shownVersionText();
// The same centred in the 30 columns between the title box's sides:
// "         Version 2.2          ".
std::string titleVersionLine();

void drawTitleBox(Platform& pc);

}  // namespace dw
