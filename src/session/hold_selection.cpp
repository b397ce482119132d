// Hold selection: the prompts under the cards, then one polling loop in which the player
// marks the holds with C V B N M (or the joystick) until the hand is played or left.
#include <optional>
#include <string_view>

#include "presentation/banner.hpp"
#include "presentation/card_painter.hpp"
#include "presentation/pacing.hpp"
#include "presentation/placed_text.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/resting.hpp"
#include "presentation/styles.hpp"
#include "presentation/typed_hand_rows.hpp"
#include "session/coaching.hpp"
#include "session/letter_keys.hpp"
#include "session/play_check.hpp"
#include "session/entry_points.hpp"
#include "session/stick_input.hpp"
#include "session/typed_hand_entry.hpp"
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
std::optional<int> togglePosition(std::optional<Key> key) {
    if (!key) return std::nullopt;
    switch (*key) {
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

// D switches automatic dealing once a press, and says which way.
void switchAutoDeal(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    game.play.autoDeal = !game.play.autoDeal;
    useStyle(screen, style::highlight);
    printText(screen, game.play.autoDeal ? autoDealOnNotice : autoDealOffNotice);
}

// On entry: every card discarded, the prompts, the drain of the keys typed while the cards
// were dealt, and the arrow under the first card when a stick is plugged in.
void startSelection(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    game.play.playerHolds = discardAll;
    showPrompts(game, pc);
    if (coachIsOn(game)) drawCoachKeys(screen);
    drainPause(game, pc);
    game.play.cursorPosition = 1;
    if (game.stick.joystickPresent) {
        useStyle(screen, style::text);
        screen.putGlyph(pointerRow, pointerColumn(1), pointerGlyph);
        game.stick.joystickHelpFromPlay = false;
    }
}

// The stick's share of a pass: the step of the position under the arrow, and of each
// position the arrow moves on to while the stick is held right.
void stickSteps(Game& game, Platform& pc) {
    if (!game.stick.joystickPresent) return;
    for (int position = 1; position <= 5; ++position) {
        if (game.play.cursorPosition == position) joystickStep(game, pc, position);
    }
}

// The rules of a pass, tried in this order on the key it read (or none): where the hand
// goes next, or nothing to stay. P shows the correct play and the key is tried on, but no
// other key rule takes a P: only the stick's can still act in that pass. The stick is read
// only by a pass whose key no rule above the stick's has taken.
std::optional<Entry> actOnPass(Game& game, Platform& pc, std::optional<Key> key) {
    PlayFlags& play = game.play;
    if (const std::optional<int> position = togglePosition(key)) {
        toggleHold(game, pc, *position);
        return std::nullopt;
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
    if (key == keySpace || stickHeld(game, pc, StickDirection::Up)) return playTheHand(game, pc);
    // Unlike X, the stick replays the previous hand during a try-again or a replay too.
    if (stickHeld(game, pc, StickDirection::Down)) {
        pc.screen().clear();
        return replayFromHoldSelection(game);
    }
    if (isLetter(key, 'W')) return Entry::OptionsMenu;
    if (isLetter(key, 'D')) {
        switchAutoDeal(game, pc);
        return std::nullopt;
    }
    if (isLetter(key, 'X') && !play.tryAgainMode && !play.previousHandMode) return replayFromHoldSelection(game);
    // The coach's own keys, which the game without it leaves unread.
    if (isLetter(key, 'H') && coachIsOn(game)) showAllHolds(game, pc);
    if (isLetter(key, 'T') && coachIsOn(game)) return typeAHand(game, pc);
    return std::nullopt;
}

}  // namespace

Entry selectHolds(Game& game, Platform& pc) {
    startSelection(game, pc);
    // Dealing the player's own cards, the game goes straight on to the editor, before any key
    // is looked at. Were the editor only the last rule of a pass, a spacebar read on the first
    // pass would play the hand on the table as a fresh one with the own cards still pending:
    // counted and paid a second time, and its five cards dealt once more at the next hand.
    if (game.table.ownCardsPending) return Entry::CardEditor;

    for (;;) {
        const std::optional<Key> key = pc.readKey();
        useStyle(pc.screen(), style::text);
        const double shownAt = showClock(pc);
        stickSteps(game, pc);
        if (const std::optional<Entry> next = actOnPass(game, pc, key)) return *next;
        // Only the clock changes by itself; a stick is read on every pass.
        if (!key && !game.stick.joystickPresent) restUntilKeyOrNextMinute(pc, shownAt);
    }
}

}  // namespace dw
