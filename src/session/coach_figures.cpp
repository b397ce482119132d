// The coach's page, reached from the Game History: what the holds of this run were worth
// against the best ones, and the lines of the chart missed most.
#include <string>
#include <string_view>
#include <vector>

#include "coach/figures_text.hpp"
#include "presentation/banner.hpp"
#include "presentation/styles.hpp"
#include "session/entry_points.hpp"
#include "session/key_waits.hpp"

namespace dw {

namespace {

constexpr std::string_view subtitle = "        Coach's figures       ";
constexpr int firstRow = 10, column = 5;
constexpr std::size_t width = 72;
constexpr int promptRow = 23, promptColumn = 9;
constexpr std::string_view prompt = "Press any key to continue";

}  // namespace

Entry showCoachFigures(Game& game, Platform& pc) {
    drawBannerFrame(pc, subtitle);
    TextScreen& screen = pc.screen();
    useStyle(screen, style::prompt);
    int row = firstRow;
    for (const std::string& line : sessionFiguresLines(game.coach.figures, width)) screen.printAt(row++, column, line);
    screen.printAt(promptRow, promptColumn, prompt);
    useStyle(screen, style::text);
    waitForKeyShowingClock(pc);
    return Entry::GameHistory;
}

}  // namespace dw
