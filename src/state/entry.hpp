#pragma once

namespace dw {

// Every place of the program that control passes to. Each screen runs to completion and
// returns the entry to go to next; one loop dispatches them (run_game.cpp), so no screen
// calls another and the stack never deepens however long the game runs.
enum class Entry {
    FullStart,             // calibration, credits, title and main menu
    TitleAndMenu,          // title box and main menu, then the restart entry
    Restart,               // speed 5, counters zeroed, joystick probe, then a new hand
    NewHand,               // clear, status line, deal ten cards, show them
    OwnCardsCompletion,    // the card editor's five cards are in: deal slots 6-10 and show
    Show,                  // paint slots 1-5, advise, then hold selection or computer play
    Replay,                // recall the previous hand, clear, show
    HoldSelection,         // you play: choose the holds
    ComputerPlays,         // computer plays: mark the correct holds and draw
    Draw,                  // hand out the replacement cards and score the hand
    Settle,                // after the result: wait for the next deal, or try again
    OptionsMenu,
    ConfirmRestart,
    ConfirmMainMenu,
    ConfirmQuit,
    GameHistory,
    CoachFigures,          // with the coach on: its figures for this run, from the Game History
    CardEditor,
    JoystickInstructions,
    Instructions,
    Exit,
};

}  // namespace dw
