#pragma once
// All of the game's state in one value. Its default-constructed value is the state the
// program is loaded in, so "every value back to its load state" is `game = Game{}` (see
// returnToLoadState for what the command line switched on).
#include "advisor/chart.hpp"
#include "cards/deck.hpp"
#include "cards/hold_mask.hpp"
#include "cards/session_stats.hpp"
#include "state/coach_state.hpp"
#include "state/game_rules.hpp"
#include "state/learner_state.hpp"

namespace dw {

enum class PlayMode { YouPlay, ComputerPlays };
enum class SoundLevel { Off = 0, Some = 1, All = 2 };

// The cards on and around the table.
struct Table {
    Deck deck;
    Hand hand;
    Hand previousHand;              // the hand before the current deal
    Hand putAsideHand;              // a hand in progress, interrupted for another
    bool restoreHandPending = false;  // the next deal ends by restoring putAsideHand
    bool ownCardsPending = false;     // the player is choosing the cards of slots 1-5
    bool ownCardsOnTable = false;     // the hand on the table is the player's own cards
    FiveValues shownValues{};       // the five cards on the table; the draw overwrites
    FiveSuits shownSuits{};
    int nextReplacement = 0;        // the last replacement slot handed out by the draw
    bool operator==(const Table&) const = default;
};

// Pauses count in delay units; most are also scaled by the play speed.
struct Pacing {
    float delayUnit = 0;           // calibration passes per second (the jackpot show sets 160)
    float measuredDelayUnit = 0;   // what the calibration measured, restored after the jackpot show
    int speedNumber = 0;           // 0..9
    float speedFactor = 0;         // 0 until play has begun
    SoundLevel soundLevel = SoundLevel::Off;
    bool operator==(const Pacing&) const = default;
};

struct PlayFlags {
    PlayMode playMode = PlayMode::YouPlay;
    bool autoDeal = true;
    bool previousHandMode = false;  // a replay of the previous hand, or the player's own cards
    bool tryAgainMode = false;      // the hand just settled is played again
    bool wrongPlay = false;         // the play check found the holds wrong
    HoldMask playerHolds{};         // the player's choice, 1 = discard
    int cursorPosition = 0;         // the card under the joystick arrow, 1..5
    int editPosition = 0;           // the card the editor changes, 1..5
    bool operator==(const PlayFlags&) const = default;
};

struct JoystickSettings {
    bool joystickPresent = false;
    bool joystickHelpFromPlay = false;  // the instructions were opened with J during a hand
    float stickRightLimit = 0;
    float stickLeftLimit = 0;
    float stickUpLimit = 0;
    float stickDownLimit = 0;
    bool operator==(const JoystickSettings&) const = default;
};

struct Game {
    GameRules rules;  // the machine and its chart: the plain game's unless the command line says
    Table table;
    Advice advice;  // the correct play of the hand on the table and its analysis
    SessionStats stats;
    Pacing pacing;
    PlayFlags play;
    JoystickSettings stick;
    CoachState coach;      // beyond the machine itself: off unless asked for
    LearnerState learner;  // the same
    bool operator==(const Game&) const = default;
};

// Every value back to its load state, as the main menu's "start over" asks. What the player
// switched on from the command line (the machine among it), and what the coach and the record
// have seen so far, stay.
void returnToLoadState(Game& game);

}  // namespace dw
