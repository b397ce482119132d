// After the result: try again with the same ten cards, wait for the player to deal, pause
// before an automatic deal, or finish a replay. In computer play the one key read here is
// the one that opens the options menu or the quit confirmation.
#include <optional>
#include <string_view>

#include "presentation/banner.hpp"
#include "presentation/pacing.hpp"
#include "presentation/status_line.hpp"
#include "presentation/resting.hpp"
#include "presentation/styles.hpp"
#include "session/key_waits.hpp"
#include "session/letter_keys.hpp"
#include "session/entry_points.hpp"
#include "session/stick_input.hpp"

namespace dw {

namespace {

constexpr int promptRow = 17;
constexpr int dealPromptColumn = 22;
constexpr std::string_view dealPrompt = "         PRESS SPACEBAR TO DEAL        ";
constexpr int continuePromptColumn = 20;
constexpr std::string_view continuePrompt = "        Press Spacebar to continue       ";

constexpr int pendingKeysDropped = 5;
constexpr int tryAgainSeconds = 2;
constexpr int optionsMenuSeconds = 1;
constexpr float promptPause = 1;
constexpr float autoDealPause = 12;
constexpr int fastestSpeed = 9;

// The same ten cards again, from the show entry; no two-second wait.
Entry playAgain(Game& game, Platform& pc) {
    pc.screen().clear();
    game.play.tryAgainMode = true;
    return Entry::Show;
}

Entry tryAgain(Game& game, Platform& pc) {
    waitSeconds(pc, tryAgainSeconds);
    return playAgain(game, pc);
}

// Until the spacebar or the stick held up; nullopt means the deal may go on.
std::optional<Entry> waitForDeal(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    drawStatusLine(game, pc);
    for (;;) {
        const std::optional<Key> key = pc.readKey();
        if (isLetter(key, 'X')) return playAgain(game, pc);
        useStyle(screen, style::text);
        const double shownAt = showClock(pc);
        useStyle(screen, style::prompt);
        if (key == keyEsc) return Entry::ConfirmQuit;
        if (key == keySpace) return std::nullopt;
        if (stickHeld(game, pc, StickDirection::Up)) return std::nullopt;
        if (stickHeld(game, pc, StickDirection::Down)) return playAgain(game, pc);
        if (!key && !game.stick.joystickPresent) restUntilKeyOrNextMinute(pc, shownAt);
    }
}

// The end of a replay in you-play mode: the next deal brings the put-aside hand back.
Entry continueAfterReplay(Game& game, Platform& pc) {
    for (;;) {
        const std::optional<Key> key = pc.readKey();
        if (isLetter(key, 'X')) return playAgain(game, pc);
        if (key == keySpace) {
            pc.readKey();
            return Entry::NewHand;
        }
        if (key == keyEsc) return Entry::ConfirmQuit;
        if (stickHeld(game, pc, StickDirection::Up)) return Entry::NewHand;
        if (stickHeld(game, pc, StickDirection::Down)) return playAgain(game, pc);
        if (!key && !game.stick.joystickPresent) restUntilKey(pc);
    }
}

Entry dealNext(Game& game, Platform& pc) {
    if (game.play.autoDeal) pacedPause(game, pc, autoDealPause);
    return Entry::NewHand;
}

}  // namespace

Entry settleHand(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    PlayFlags& play = game.play;
    Table& table = game.table;
    const bool youPlay = play.playMode == PlayMode::YouPlay;

    play.tryAgainMode = false;
    useStyle(screen, style::prompt);
    // Keys typed while the result was shown are not taken for a try-again.
    if (youPlay) {
        for (int i = 0; i < pendingKeysDropped; ++i) pc.readKey();
    }
    const std::optional<Key> key = pc.readKey();
    if (isLetter(key, 'X') && youPlay) return tryAgain(game, pc);

    if (!table.restoreHandPending && !play.autoDeal) {
        screen.printAt(promptRow, dealPromptColumn, dealPrompt);
        fixedPause(game, pc, promptPause);
        if (const std::optional<Entry> next = waitForDeal(game, pc)) return *next;
    }
    // The port is read only with a stick on it: a press it latched is not spent for nothing.
    if (game.stick.joystickPresent && youPlay && pc.fireButton()) return tryAgain(game, pc);

    if (youPlay && !table.restoreHandPending) return dealNext(game, pc);
    if (youPlay) {
        screen.printAt(promptRow, continuePromptColumn, continuePrompt);
        fixedPause(game, pc, promptPause);
        return continueAfterReplay(game, pc);
    }
    if (table.restoreHandPending) {
        // The end of a computer-played replay: the put-aside hand is dropped in this mode.
        screen.printAt(promptRow, continuePromptColumn, continuePrompt);
        waitForKeyValue(pc, keySpace);
        table.restoreHandPending = false;
        pc.readKey();
        return Entry::NewHand;
    }
    if (key == keySpace) {
        waitSeconds(pc, optionsMenuSeconds);
        return Entry::OptionsMenu;
    }
    if (key == keyEsc) return Entry::ConfirmQuit;
    pc.readKey();
    if (game.pacing.speedNumber == fastestSpeed) return Entry::NewHand;
    return dealNext(game, pc);
}

}  // namespace dw
