#include "help/help_screens.hpp"
#include "session/entry_points.hpp"

namespace dw {

// The protocol: a screen returns the entry to go to next and never calls another screen.
// The switch lists every entry without a default, so an entry left without a screen is a
// compiler warning.
Entry runEntry(Entry entry, Game& game, Platform& pc) {
    switch (entry) {
        case Entry::FullStart: return fullStart(game, pc);
        case Entry::TitleAndMenu: return titleAndMenu(game, pc);
        case Entry::Restart: return restartGame(game, pc);
        case Entry::NewHand: return newHand(game, pc);
        case Entry::OwnCardsCompletion: return completeOwnCards(game, pc);
        case Entry::Show: return showHand(game, pc);
        case Entry::Replay: return replayPreviousHand(game, pc);
        case Entry::HoldSelection: return selectHolds(game, pc);
        case Entry::ComputerPlays: return computerPlayHand(game, pc);
        case Entry::Draw: return replaceDiscards(game, pc);
        case Entry::Settle: return settleHand(game, pc);
        case Entry::OptionsMenu: return showOptionsMenu(game, pc);
        case Entry::ConfirmRestart: return confirmRestart(game, pc);
        case Entry::ConfirmMainMenu: return confirmMainMenu(game, pc);
        case Entry::ConfirmQuit: return confirmQuit(game, pc);
        case Entry::GameHistory: return showGameHistory(game, pc);
        case Entry::CoachFigures: return showCoachFigures(game, pc);
        case Entry::CardEditor: return editOwnCards(game, pc);
        case Entry::JoystickInstructions: return showJoystickInstructions(game, pc);
        case Entry::Instructions: return showInstructions(game, pc);
        case Entry::Exit: return Entry::Exit;
    }
    return Entry::Exit;
}

void runGame(Game& game, Platform& pc, Entry first) {
    for (Entry entry = first; entry != Entry::Exit;) entry = runEntry(entry, game, pc);
    pc.present();
}

}  // namespace dw
