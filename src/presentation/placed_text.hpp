#pragma once
// A screen's fixed texts, written as rows of {row, column, text} at the top of its file, and
// {row, column, text, role} where each has a colour of its own.
#include <optional>
#include <span>
#include <string_view>

#include "platform/text_screen.hpp"
#include "presentation/styles.hpp"

namespace dw {

struct PlacedText {
    int row;
    int column;
    std::string_view text;
    std::optional<Style> role = std::nullopt;  // none: in the colours in effect
};

// In its role, which then stays in effect, or in the colours in effect.
inline void printText(TextScreen& screen, const PlacedText& placed) {
    if (placed.role) useStyle(screen, *placed.role);
    screen.printAt(placed.row, placed.column, placed.text);
}
inline void printTexts(TextScreen& screen, std::span<const PlacedText> texts) {
    for (const PlacedText& placed : texts) printText(screen, placed);
}

}  // namespace dw
