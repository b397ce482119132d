#include "session/score_hand.hpp"

#include <array>

#include "cards/result_rows.hpp"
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

    const Machine& machine = *game.rules.machine;
    const ResultRows rows = resultRowsOf(machine);
    std::array<Card, 5> cards{};
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = makeCard(game.table.shownSuits[i], game.table.shownValues[i]);
    const int rowNumber = resultRowOfCards(machine, rows, cards.data());
    const ResultRow& row = rows[rowNumber];
    SessionStats& stats = game.stats;
    ++stats.handsPlayed;
    ++stats.history.count(rowNumber);
    showResultLabel(pc, row.label);
    stats.coinsWon += row.netCoins;

    if (row.jackpot) {
        showJackpot(game, pc);
    } else if (row.payoutTones > 0) {
        playPayoutTones(game, pc, row.payoutTones);
    } else {
        playLosingBuzz(game, pc);
    }
    return Entry::Settle;
}

}  // namespace dw
