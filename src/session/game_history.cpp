// The Game History screen: how many hands ended in each category, and the session totals.
#include <string_view>

#include "presentation/banner.hpp"
#include "presentation/number_text.hpp"
#include "presentation/status_line.hpp"
#include "presentation/styles.hpp"
#include "session/key_waits.hpp"
#include "session/letter_keys.hpp"
#include "session/entry_points.hpp"

namespace dw {

namespace {

constexpr std::string_view subtitle = "         Game History         ";

struct CountLine {
    int row;
    int column;
    std::string_view label;
};

// In the order of the history counts.
constexpr CountLine countLines[] = {
    {12, 19, "ROYAL FLUSH = "}, {13, 19, "STRT FLUSH  = "}, {14, 19, "4 OF A KIND = "},
    {15, 19, "FULL HOUSE  = "}, {16, 19, "FLUSH       = "}, {17, 19, "STRAIGHT    = "},
    {12, 45, "3 OF A KIND = "}, {13, 45, "TWO PAIR    = "}, {14, 45, "HIGH PAIR   = "},
    {15, 45, "LOW PAIR    = "}, {16, 45, "NOTHING     = "},
};
static_assert(std::size(countLines) == std::tuple_size_v<decltype(GameHistory::counts)>);

constexpr int totalsRow = 20;
constexpr TotalsColumns totalsColumns{12, 35, 56};
constexpr int promptRow = 23, promptColumn = 9;
constexpr std::string_view prompt = "Press any key to continue";
constexpr int coachPromptRow = 24;
constexpr std::string_view coachPrompt = "Press C for the coach's figures";

}  // namespace

Entry showGameHistory(Game& game, Platform& pc) {
    drawBannerFrame(pc, subtitle);
    TextScreen& screen = pc.screen();
    const SessionStats& stats = game.stats;
    useStyle(screen, style::prompt);
    for (std::size_t i = 0; i < std::size(countLines); ++i) {
        const CountLine& line = countLines[i];
        screen.printAt(line.row, line.column, line.label);
        screen.print(numberText(stats.history.counts[i]));
    }
    printTotals(screen, stats, totalsRow, totalsColumns);
    screen.printAt(promptRow, promptColumn, prompt);
    if (game.coach.enabled) screen.printAt(coachPromptRow, promptColumn, coachPrompt);
    useStyle(screen, style::text);

    // The key only ends the screen; the options menu redraws itself.
    const Key key = waitForKeyShowingClock(pc);
    if (game.coach.enabled && isLetter(key, 'C')) return Entry::CoachFigures;
    return Entry::OptionsMenu;
}

}  // namespace dw
