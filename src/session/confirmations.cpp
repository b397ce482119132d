// The two questions asked before the game starts over: restart, or back to the main menu.
#include <string_view>

#include "presentation/styles.hpp"
#include "session/key_waits.hpp"
#include "session/letter_keys.hpp"
#include "session/entry_points.hpp"

namespace dw {

namespace {

struct Question {
    std::string_view text;  // row 10
    int column;
};

constexpr Question restartQuestion{"RESTART - ARE YOU SURE ?", 28};
constexpr Question mainMenuQuestion{"GO TO MAIN MENU ?", 31};
constexpr std::string_view answerPrompt = "TYPE Y or N";
constexpr int questionRow = 10, promptRow = 12, promptColumn = 34;

// Asks on a clear screen and returns the first key typed: only that one answers.
Key ask(Platform& pc, const Question& question) {
    TextScreen& screen = pc.screen();
    screen.clear();
    useStyle(screen, style::prompt);
    screen.printAt(questionRow, question.column, question.text);
    screen.printAt(promptRow, promptColumn, answerPrompt);
    useStyle(screen, style::text);
    return waitForKeyShowingClock(pc);
}

bool isYes(Key key) { return isLetter(key, 'Y'); }

}  // namespace

Entry confirmRestart(Game&, Platform& pc) {
    if (!isYes(ask(pc, restartQuestion))) return Entry::OptionsMenu;
    pc.screen().clear();
    return Entry::Restart;
}

Entry confirmMainMenu(Game& game, Platform& pc) {
    if (!isYes(ask(pc, mainMenuQuestion))) return Entry::OptionsMenu;
    returnToLoadState(game);
    return Entry::FullStart;
}

}  // namespace dw
