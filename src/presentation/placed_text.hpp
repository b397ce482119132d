#pragma once
// A screen's fixed texts, written as rows of {row, column, text} at the top of its file.
#include <span>
#include <string_view>

#include "platform/text_screen.hpp"

namespace dw {

struct PlacedText {
    int row;
    int column;
    std::string_view text;
};

// In the colour in effect.
inline void printText(TextScreen& screen, const PlacedText& placed) {
    screen.printAt(placed.row, placed.column, placed.text);
}
inline void printTexts(TextScreen& screen, std::span<const PlacedText> texts) {
    for (const PlacedText& placed : texts) printText(screen, placed);
}

}  // namespace dw
