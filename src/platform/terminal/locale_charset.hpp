#pragma once
// Whether the locale in force writes characters as UTF-8: the game then draws the PC's
// glyphs as Unicode, and --progress its sparklines in block characters; any other locale
// gets plain ASCII stand-ins. Asked after the program has taken its locale from the
// environment (setlocale), which each does for what it prints.
namespace dw {

bool localeIsUtf8();

}  // namespace dw
