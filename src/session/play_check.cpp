#include "session/play_check.hpp"

#include <string_view>

#include "presentation/card_painter.hpp"
#include "presentation/pacing.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/styles.hpp"
#include "session/coaching.hpp"
#include "state/hand_kind_on_table.hpp"

namespace dw {

namespace {

constexpr std::string_view discardMark = "  X  ";
constexpr std::string_view holdMark = "HOLD";

constexpr int promptRows[] = {13, 14, 15, 16, 17, 19};
constexpr int promptColumn = 18;
constexpr std::string_view promptBlanks = "                                                  ";  // 50

constexpr int verdictRow = 13;
constexpr int verdictBlankColumn = 34;
constexpr std::string_view verdictBlanks = "              ";  // 14
constexpr int wrongColumn = 36;
constexpr std::string_view wrongText = "WRONG PLAY!";
constexpr int correctColumn = 37;
constexpr std::string_view correctText = "CORRECT";
constexpr int repeatRow = 16, repeatColumn = 24;
constexpr std::string_view repeatText = "PRESS THE X KEY TO REPEAT THIS HAND";

constexpr int blinks = 3;
constexpr float blinkPause = 0.5f;

constexpr int ten = 10, jack = 11, king = 13;

// Sets wrongPlay where the player's holds differ from the correct play, then takes them over
// into it: the draw replaces what the player discarded.
void compareAndTakeOver(Game& game) {
    HoldMask& mask = game.advice.correctPlay;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (game.play.playerHolds[i] != mask[i]) game.play.wrongPlay = true;
        mask[i] = game.play.playerHolds[i];
    }
}

// K Q J 10 with a second ten: holding the later ten instead of the first is worth the same.
HoldMask otherTen(const FiveValues& values) {
    HoldMask mask = discardAll;
    bool tenSeen = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int value = values[i];
        if (value >= jack && value <= king) mask[i] = 0;
        if (value == ten) {
            if (tenSeen) mask[i] = 0;
            tenSeen = true;
        }
    }
    return mask;
}

// The chart's verdict on the player's holds, where the game judges by worth: for the coach and
// the record, which keep it beside the game's.
bool chartCallsWrong(const Game& game) {
    const HoldMask& holds = game.play.playerHolds;
    if (holds == game.advice.chartPlay) return false;
    return !(game.advice.tenAllowance && game.advice.analysis.pairCount == 1 && holds == otherTen(game.table.shownValues));
}

void blinkWrongPlay(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    for (int i = 0; i < blinks; ++i) {
        screen.printAt(verdictRow, verdictBlankColumn, verdictBlanks);
        fixedPause(game, pc, blinkPause);
        screen.printAt(verdictRow, wrongColumn, wrongText);
        fixedPause(game, pc, blinkPause);
    }
}

}  // namespace

void printHoldMarks(Platform& pc, const HoldMask& mask) {
    TextScreen& screen = pc.screen();
    for (int position = 1; position <= 5; ++position) {
        screen.printAt(holdMarkRow, holdMarkColumn(position), discardMark);
        if (mask[position - 1] == 0) screen.printAt(holdMarkRow, holdMarkColumn(position), holdMark);
    }
}

void showCorrectPlay(Game& game, Platform& pc) {
    printHoldMarks(pc, game.advice.correctPlay);
    game.play.playerHolds = game.advice.correctPlay;
}

void checkPlay(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    PlayFlags& play = game.play;
    Table& table = game.table;

    const HandKind kind = handKindOnTable(game);  // before the verdict changes the flags
    for (int row : promptRows) screen.printAt(row, promptColumn, promptBlanks);
    compareAndTakeOver(game);
    useStyle(screen, style::prompt);

    bool chartMistake = false;
    if (teachingExactPlay(game)) {
        // Judged by worth: a hold as good as the best is right, whichever cards it keeps.
        if (play.wrongPlay && worthAsMuchAsTheBest(game)) play.wrongPlay = false;
        chartMistake = chartCallsWrong(game);
    } else {
        // The allowance is spent by the first wrong-looking play, whether or not it applies.
        if (game.advice.tenAllowance && play.wrongPlay) {
            game.advice.tenAllowance = false;
            if (game.advice.analysis.pairCount == 1) {
                play.wrongPlay = false;
                game.advice.correctPlay = otherTen(table.shownValues);
                compareAndTakeOver(game);
            }
        }
        chartMistake = play.wrongPlay;
    }
    // The coach speaks with the verdict, so its panel is read while WRONG PLAY! blinks.
    coachThePlayersPlay(game, pc, chartMistake);

    if (play.wrongPlay) {
        screen.printAt(repeatRow, repeatColumn, repeatText);
        playWrongPlayBuzz(game, pc);
        blinkWrongPlay(game, pc);
        if (countsInTheSession(kind)) ++game.stats.mistakes;
        if (play.previousHandMode) table.restoreHandPending = true;
    }
    if (!play.wrongPlay && play.previousHandMode) {
        screen.printAt(verdictRow, correctColumn, correctText);
        playCorrectTone(game, pc);
        play.previousHandMode = false;
        table.restoreHandPending = true;
    }
    if (!play.wrongPlay && play.tryAgainMode) {
        screen.printAt(verdictRow, correctColumn, correctText);
    }

    play.wrongPlay = false;
    useStyle(screen, style::text);
}

}  // namespace dw
