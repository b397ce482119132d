// The start of every hand: the table screen, the ten-card deal, and the show of the five
// cards with the advisor's verdict worked out before the player sees a prompt.
#include <string>

#include "advisor/chart.hpp"
#include "presentation/banner.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/status_line.hpp"
#include "presentation/styles.hpp"
#include "session/coaching.hpp"
#include "session/drilling.hpp"
#include "session/entry_points.hpp"
#include "session/table_cards.hpp"
#include "state/hand_copies.hpp"

namespace dw {

namespace {

constexpr int jackpotRow = 2, jackpotColumn = 31;
constexpr int optionsPromptRow = 16, optionsPromptColumn = 24;

// "JACKPOT = 4000 COINS": what the machine's royal flush returns for the five coins bet.
std::string jackpotText(const Machine& machine) {
    return "JACKPOT = " + std::to_string(jackpotCoins(machine)) + " COINS";
}

// While no hand has been played the previous hand is the one just dealt, so "play previous
// hand" has something to replay. The computer's first hand is already counted when its
// second is dealt, so it gets the copy twice.
bool firstHands(const Game& game) {
    const int played = game.stats.handsPlayed;
    return game.play.playMode == PlayMode::YouPlay ? played < 1 : played < 2;
}

// From the deal on, shared with the completion of the player's own cards: all ten slots
// (or 6-10 around the player's five cards), and then the interrupted hand if one is waiting.
// The player's own cards are never replaced by it: a hand put aside earlier in the same
// visit of the options menu (game history, speed menu) comes back at the deal after them.
Entry dealAndRestore(Game& game, Platform& pc) {
    const bool ownCards = game.table.ownCardsPending;
    if (ownCards || !dealDrilledHand(game, pc)) dealFromDeck(game, pc, ownCards ? 6 : 1);
    playDealFanfare(game, pc);
    if (firstHands(game)) recordPreviousHand(game);
    if (!ownCards) restorePutAsideHand(game);
    return Entry::Show;
}

}  // namespace

Entry newHand(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    // The table is light grey whatever came before; the text colour stays as it was, since
    // the hundred-hands message is written in it.
    useStyle(screen, {screen.foreground(), style::ground});
    screen.clear();
    showHundredHands(game, pc);
    useStyle(screen, style::prompt);
    drawStatusLine(game, pc);
    useStyle(screen, style::highlight);
    screen.printAt(jackpotRow, jackpotColumn, jackpotText(*game.rules.machine));
    useStyle(screen, style::text);
    showClock(pc);
    if (game.play.playMode == PlayMode::ComputerPlays) {
        useStyle(screen, style::prompt);
        screen.printAt(optionsPromptRow, optionsPromptColumn, "PRESS THE SPACEBAR FOR OPTIONS MENU");
        useStyle(screen, style::text);
    }
    game.play.previousHandMode = false;
    game.play.wrongPlay = false;
    game.table.ownCardsOnTable = false;
    rebuildDeck(game.table.deck, game.rules.machine->deckSize());
    recordPreviousHand(game);
    return dealAndRestore(game, pc);
}

Entry completeOwnCards(Game& game, Platform& pc) {
    game.table.ownCardsOnTable = true;
    return dealAndRestore(game, pc);
}

Entry showHand(Game& game, Platform& pc) {
    useStyle(pc.screen(), style::text);
    showHandCards(game, pc);
    showTheDrill(game, pc);
    game.advice = adviseHand(game.table.shownValues, game.table.shownSuits);
    teachTheCorrectPlay(game);
    return game.play.playMode == PlayMode::YouPlay ? Entry::HoldSelection : Entry::ComputerPlays;
}

}  // namespace dw
