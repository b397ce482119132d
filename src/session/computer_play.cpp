// Computer plays: after a pause the advisor's holds are marked on the table, and after another
// the hand is drawn with them. A replayed hand waits for the player at each step instead.
#include <string_view>

#include "presentation/pacing.hpp"
#include "session/coaching.hpp"
#include "session/entry_points.hpp"
#include "session/key_waits.hpp"
#include "session/play_check.hpp"
#include "state/hand_kind_on_table.hpp"

namespace dw {

namespace {

constexpr int enterPromptRow = 17, enterPromptColumn = 29;
constexpr std::string_view enterPrompt = "Press Enter to continue";

constexpr float beforeMarksPause = 10, thenPause = 1, afterMarksPause = 6;

}  // namespace

Entry computerPlayHand(Game& game, Platform& pc) {
    const bool replay = handKindOnTable(game) == HandKind::Replay;
    if (replay) {
        pc.screen().printAt(enterPromptRow, enterPromptColumn, enterPrompt);
        waitForKeyValue(pc, keyEnter);
    } else {
        pacedPause(game, pc, beforeMarksPause);
        pacedPause(game, pc, thenPause);
    }
    printHoldMarks(pc, game.advice.correctPlay);
    coachTheComputersPlay(game, pc);
    if (replay) waitForAnyKey(pc);
    pacedPause(game, pc, afterMarksPause);
    return Entry::Draw;
}

}  // namespace dw
