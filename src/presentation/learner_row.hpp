#pragma once
// Row 3 of the table, between the jackpot line and the tops of the cards: no screen of the
// hand cycle writes there, so the drill says there what it deals, and the record there that
// it could not be written.
#include <string_view>

#include "platform/text_screen.hpp"

namespace dw {

inline constexpr int learnerRow = 3;

// Replaces the row with the text from column 2, in the prompts' colour or, when it warns,
// in the warnings'. The cursor and the colour in effect are left as they were.
void drawLearnerRow(TextScreen& screen, std::string_view text, bool warns = false);

}  // namespace dw
