#include "session/typed_hand_entry.hpp"

#include <string>
#include <string_view>

#include "cards/typed_hand.hpp"
#include "presentation/styles.hpp"
#include "presentation/typed_hand_rows.hpp"
#include "session/key_waits.hpp"
#include "state/hand_copies.hpp"

namespace dw {

namespace {

constexpr std::string_view howTo = "Type five cards, as As Kd 5s 5h 2c: Enter plays them as your own, Esc goes back";
// Room for five cards written long ("10h") and blanks to spare, within the row.
constexpr std::size_t longestText = 40;

bool typable(Key key) { return key >= ' ' && key <= '~'; }

// As the options menu's item 7 and the card editor between them: the hand on the table put
// aside (its restore left to the play of the own cards), the five cards in slots 1-5, and the
// completion deal to hand out the replacement cards around them.
Entry playTheTypedCards(Game& game, Platform& pc, const std::array<Card, 5>& cards) {
    game.table.ownCardsPending = true;
    putHandAside(game);
    for (int slot = 1; slot <= 5; ++slot) game.table.hand.slot(slot) = cards[static_cast<std::size_t>(slot - 1)];
    game.play.previousHandMode = true;
    useStyle(pc.screen(), style::text);
    pc.screen().clear();
    return Entry::OwnCardsCompletion;
}

}  // namespace

std::optional<Entry> typeAHand(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    const TextScreen onTheTable = screen;
    std::string typed;
    std::string message(howTo);
    bool warns = false;
    for (;;) {
        drawTypedHandRows(screen, message, warns, typed);
        const Key key = waitForKeyShowingClock(pc);
        if (key == keyEsc) {
            screen.restore(onTheTable);
            return std::nullopt;
        }
        if (key == keyEnter) {
            const TypedHand hand = readTypedHand(typed);
            if (hand.cards) return playTheTypedCards(game, pc, *hand.cards);
            message = hand.error;
            warns = true;
            continue;
        }
        if (key == keyBackspace) {
            if (!typed.empty()) typed.pop_back();
        } else if (typable(key) && typed.size() < longestText) {
            typed += static_cast<char>(key);
        }
    }
}

}  // namespace dw
