#pragma once
// What the learner's record and the drill carry through the game. Both are off unless the
// command line asks for them, and then nothing of the plain game changes but what they add.
#include <string>
#include <vector>

#include "cards/deck.hpp"
#include "learner/drill_deck.hpp"
#include "learner/line_tally.hpp"

namespace dw {

struct RecordState {
    bool wanted = false;   // the game is to be recorded: --coach or --drill, without --no-record
    bool opened = false;   // read, once a run, when the game first starts
    bool writing = false;  // wanted, and the record was read as ours: judged hands are written
    bool begun = false;    // this game's file of the record exists
    std::string session;   // this run of the game, in every line it writes
    // Why the game is not recorded after all, in a few words for the main menu; empty while
    // all is well.
    std::string trouble;
    // What to tell the player once the terminal is given back: every problem and warning of
    // the record in full.
    std::vector<std::string> notices;
    bool operator==(const RecordState&) const = default;
};

struct DrillState {
    bool enabled = false;              // dealwise --drill
    const DrillDeck* deck = nullptr;   // set with enabled; owned by whoever started the game
    std::vector<int> namedLines;       // dealwise --drill 9,14: every hand from these lines
    Hand drilledHand;                  // the last hand the drill dealt from a line
    int drilledLine = 0;               // and that line
    bool operator==(const DrillState&) const = default;
};

struct LearnerState {
    RecordState record;
    DrillState drill;
    LearnerTally tally;  // first plays by chart line: the record's and this run's
    bool operator==(const LearnerState&) const = default;
};

}  // namespace dw
