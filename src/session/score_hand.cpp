#include "session/score_hand.hpp"

#include "cards/hand_category.hpp"
#include "cards/pay_table.hpp"
#include "presentation/pacing.hpp"
#include "presentation/result_display.hpp"
#include "presentation/sound_effects.hpp"
#include "state/hand_kind_on_table.hpp"

namespace dw {

namespace {
constexpr int replaySettleSeconds = 1;
}  // namespace

Entry scoreHand(Game& game, Platform& pc) {
    if (!countsInTheSession(handKindOnTable(game))) {
        // While a put-aside hand waits to come back (after a replay or the player's own
        // cards, and their try-agains) the settle comes a second later; any other try-again
        // settles at once.
        if (game.table.restoreHandPending) waitSeconds(pc, replaySettleSeconds);
        return Entry::Settle;
    }

    const HandCategory category = classifyHand(game.table.shownValues, game.table.shownSuits);
    const PayRow& row = payRow(category);
    SessionStats& stats = game.stats;
    ++stats.handsPlayed;
    ++stats.history.count(category);
    showResultLabel(pc, category);
    stats.coinsWon += row.netCoins;

    if (category == HandCategory::RoyalFlush) {
        showJackpot(game, pc);
    } else if (row.payoutTones > 0) {
        playPayoutTones(game, pc, row.payoutTones);
    } else {
        playLosingBuzz(game, pc);
    }
    return Entry::Settle;
}

}  // namespace dw
