// Hold selection: the prompts under the cards, then one polling loop in which the player
// marks his holds with C V B N M (or the joystick) until he plays the hand or leaves it.
#include <optional>
#include <string_view>

#include "presentation/banner.hpp"
#include "presentation/card_painter.hpp"
#include "presentation/pacing.hpp"
#include "presentation/placed_text.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/resting.hpp"
#include "presentation/styles.hpp"
#include "session/coaching.hpp"
#include "session/letter_keys.hpp"
#include "session/play_check.hpp"
#include "session/entry_points.hpp"
#include "session/stick_input.hpp"
#include "state/hand_copies.hpp"

namespace dw {

namespace {

constexpr PlacedText tryAgainPrompt[] = {
    {13, 20, "Try again or press P for the correct play"},
    {15, 20, "        Press spacebar when ready        "},
};
constexpr PlacedText replayPrompt[] = {
    {13, 19, "Select cards or press P for the correct play"},
    {15, 20, "        Press spacebar when ready        "},
};
constexpr PlacedText freshPrompt[] = {
    {13, 20, "* Use the C,V,B,N,M keys to hold/discard *"},
    {14, 22, "* Press the spacebar to play the hand *"},
    {15, 25, "* Press P for the correct play *"},
    {16, 25, "* Press W for the options menu *"},
};
constexpr PlacedText autoDealOffPrompt{17, 25, "*  Press D for Automatic Deal  *"};
constexpr PlacedText autoDealOnPrompt{17, 25, "* Press D to cancel Auto Deal  *"};
constexpr PlacedText joystickPrompt{19, 23, "* Press J for joystick instructions *"};

constexpr PlacedText autoDealOnNotice{17, 22, "           Auto Deal is on             "};
constexpr PlacedText autoDealOffNotice{17, 22, "           Auto Deal is off            "};

constexpr std::string_view holdMark = "HOLD";
constexpr std::string_view noMark = "    ";

constexpr unsigned char pointerGlyph = 24;
constexpr int pointerEraseColumn = 10;
constexpr std::string_view pointerEraseBlanks =
    "                                                                     ";  // 69
constexpr float pointerMovePause = 0.5f;

void showPrompts(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    useStyle(screen, style::prompt);
    if (game.play.tryAgainMode) {
        printTexts(screen, tryAgainPrompt);
        useStyle(screen, style::text);
        return;
    }
    if (!game.play.previousHandMode) {
        printTexts(screen, freshPrompt);
        printText(screen, game.play.autoDeal ? autoDealOnPrompt : autoDealOffPrompt);
        if (game.stick.joystickPresent) printText(screen, joystickPrompt);
        return;
    }
    printTexts(screen, replayPrompt);
    useStyle(screen, style::text);
}

void toggleHold(Game& game, Platform& pc, int position) {
    int& entry = game.play.playerHolds[position - 1];
    entry = entry == 1 ? 0 : 1;
    pc.screen().printAt(holdMarkRow, holdMarkColumn(position), entry == 0 ? holdMark : noMark);
}

// C V B N M are the positions 1 to 5, in either case.
std::optional<int> togglePosition(Key key) {
    switch (key) {
        case 'c': case 'C': return 1;
        case 'v': case 'V': return 2;
        case 'b': case 'B': return 3;
        case 'n': case 'N': return 4;
        case 'm': case 'M': return 5;
        default: return std::nullopt;
    }
}

void movePointer(Game& game, Platform& pc, int to) {
    TextScreen& screen = pc.screen();
    screen.printAt(pointerRow, pointerEraseColumn, pointerEraseBlanks);
    screen.printAt(pointerRow + 1, pointerEraseColumn, pointerEraseBlanks);
    screen.putGlyph(pointerRow, pointerColumn(to), pointerGlyph);
    fixedPause(game, pc, pointerMovePause);
    game.play.cursorPosition = to;
}

// One position's share of a pass. A move to the right hands the cursor to the next position,
// whose step then runs in the same pass: held right, the arrow keeps walking.
void joystickStep(Game& game, Platform& pc, int position) {
    if (pc.fireButton()) toggleHold(game, pc, position);
    if (pc.fireButton()) playHoldClick(game, pc);
    waitForFireUp(pc);
    if (stickHeld(game, pc, StickDirection::Right)) movePointer(game, pc, position % 5 + 1);
    if (stickHeld(game, pc, StickDirection::Left)) movePointer(game, pc, (position + 3) % 5 + 1);
}

Entry replayFromHoldSelection(Game& game) {
    putHandAside(game);
    game.play.previousHandMode = true;
    return Entry::Replay;
}

Entry playTheHand(Game& game, Platform& pc) {
    checkPlay(game, pc);
    return Entry::Draw;
}

}  // namespace

Entry selectHolds(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    PlayFlags& play = game.play;
    play.playerHolds = discardAll;
    showPrompts(game, pc);

    // Keys typed while the cards were dealt are lost here.
    drainPause(game, pc);
    play.cursorPosition = 1;
    if (game.stick.joystickPresent) {
        useStyle(screen, style::text);
        screen.putGlyph(pointerRow, pointerColumn(1), pointerGlyph);
        game.stick.joystickHelpFromPlay = false;
    }

    // Dealing his own cards, the player goes straight on to the editor, before any key is
    // looked at. Were the editor only the last rule of a pass, a spacebar read on the first
    // pass would play the hand on the table as a fresh one with his own cards still pending:
    // counted and paid a second time, and its five cards dealt once more at the next hand.
    if (game.table.ownCardsPending) return Entry::CardEditor;

    // The rules are tried in order, each on its own condition: a rule that leaves returns,
    // the toggles go straight to the next pass, and the others (P, a stick push that did not
    // hold, D) fall through to the rules below them.
    for (;;) {
        const std::optional<Key> key = pc.readKey();
        useStyle(screen, style::text);
        const double shownAt = showClock(pc);
        if (game.stick.joystickPresent) {
            for (int position = 1; position <= 5; ++position) {
                if (play.cursorPosition == position) joystickStep(game, pc, position);
            }
        }

        if (key) {
            if (const std::optional<int> position = togglePosition(*key)) {
                toggleHold(game, pc, *position);
                continue;
            }
        }
        if (isLetter(key, 'P')) {
            showCorrectPlay(game, pc);
            coachTheCorrectPlay(game, pc);
        }
        if (isLetter(key, 'J') && game.stick.joystickPresent) {
            game.stick.joystickHelpFromPlay = true;
            return Entry::JoystickInstructions;
        }
        if (key == keyEsc) return Entry::ConfirmQuit;
        if (key == keySpace) return playTheHand(game, pc);
        if (stickHeld(game, pc, StickDirection::Up)) return playTheHand(game, pc);
        if (stickHeld(game, pc, StickDirection::Down)) {
            screen.clear();
            return replayFromHoldSelection(game);
        }
        if (isLetter(key, 'W')) return Entry::OptionsMenu;
        const bool switchedOn = isLetter(key, 'D') && !play.autoDeal;
        if (switchedOn) {
            play.autoDeal = true;
            useStyle(screen, style::highlight);
            printText(screen, autoDealOnNotice);
        } else {
            if (isLetter(key, 'X') && !play.tryAgainMode && !play.previousHandMode) {
                return replayFromHoldSelection(game);
            }
            if (isLetter(key, 'D') && play.autoDeal) {
                play.autoDeal = false;
                useStyle(screen, style::highlight);
                printText(screen, autoDealOffNotice);
            }
        }
        // Only the clock changes by itself; a stick is read on every pass.
        if (!key && !game.stick.joystickPresent) restUntilKeyOrNextMinute(pc, shownAt);
    }
}

}  // namespace dw
