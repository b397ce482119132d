#pragma once
// One function per entry of the session. Each runs its screen to completion and names the
// next entry; the help screens that are entries are declared by help/help_screens.hpp.
#include "platform/platform.hpp"
#include "state/entry.hpp"
#include "state/game.hpp"

namespace dw {

// Start-up (start_up.cpp, main_menu.cpp)
Entry fullStart(Game& game, Platform& pc);
Entry titleAndMenu(Game& game, Platform& pc);
Entry restartGame(Game& game, Platform& pc);

// The hand cycle (new_hand.cpp, hold_selection.cpp, computer_play.cpp, replace_discards.cpp, settle.cpp)
Entry newHand(Game& game, Platform& pc);
Entry completeOwnCards(Game& game, Platform& pc);
Entry showHand(Game& game, Platform& pc);
Entry replayPreviousHand(Game& game, Platform& pc);
Entry selectHolds(Game& game, Platform& pc);
Entry computerPlayHand(Game& game, Platform& pc);
Entry replaceDiscards(Game& game, Platform& pc);
Entry settleHand(Game& game, Platform& pc);

// Options and confirmations (options_menu.cpp, confirmations.cpp, game_history.cpp,
// coach_figures.cpp)
Entry showOptionsMenu(Game& game, Platform& pc);
Entry confirmRestart(Game& game, Platform& pc);
Entry confirmMainMenu(Game& game, Platform& pc);
Entry confirmQuit(Game& game, Platform& pc);
Entry showGameHistory(Game& game, Platform& pc);
Entry showCoachFigures(Game& game, Platform& pc);

// The card editor (card_editor.cpp)
Entry editOwnCards(Game& game, Platform& pc);

// Runs the game from `first` until it exits.
void runGame(Game& game, Platform& pc, Entry first = Entry::FullStart);

// Runs one entry: the dispatch of the loop above, for tests that step the machine.
Entry runEntry(Entry entry, Game& game, Platform& pc);

}  // namespace dw
