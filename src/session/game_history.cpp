// The Game History screen: how many hands ended on each of the machine's result rows, and the
// session totals.
#include <string>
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

// The rows run down the first column, then down the second, which takes one row fewer when
// they are odd in number: the trainer's own eleven stand six and five. No machine has more
// than sixteen, eight a column, which leaves the totals' row free.
constexpr int firstCountRow = 12;
constexpr int countColumns[] = {19, 45};
constexpr std::size_t countNameWidth = 11;

// "ROYAL FLUSH = ", "STRT FLUSH  = "
std::string countLabel(std::string_view name) {
    std::string label(name);
    label.resize(countNameWidth, ' ');
    return label + " = ";
}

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
    const ResultRows rows = game.rules.rows();
    const int firstColumnRows = (rows.count + 1) / 2;
    for (int i = 0; i < rows.count; ++i) {
        const bool second = i >= firstColumnRows;
        screen.printAt(firstCountRow + (second ? i - firstColumnRows : i), countColumns[second ? 1 : 0],
                       countLabel(rows[i].historyName));
        screen.print(numberText(stats.history.count(i)));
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
