// The deal-your-own-cards editor: works in place on the five card faces on the table, then
// plays them with five random replacement cards. On a machine with the joker, the suit key
// steps on from the hearts to the joker, and from it back to the clubs.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card_text.hpp"
#include "presentation/banner.hpp"
#include "presentation/placed_text.hpp"
#include "presentation/pacing.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/styles.hpp"
#include "session/letter_keys.hpp"
#include "session/entry_points.hpp"

namespace dw {

namespace {

// Blanks out the hold-selection prompt of row 13; the block then covers rows 14-20.
constexpr PlacedText promptEraser{13, 18, "                                                           "};
constexpr std::array<PlacedText, 7> instructions{{
    {14, 20, "TO CHANGE CARDS:                               "},
    {15, 17, "                                                 "},
    {16, 17, "          1. Select card with the C key          "},
    {17, 17, "          2. Select suit with the S key          "},
    {18, 17, "          3. Select value with the V key         "},
    {19, 17, "          4. Press Enter to play the hand        "},
    {20, 17, "                                                 "},
}};

constexpr int markerRow = 10;
constexpr int markerColumn = 14;  // under the first card; + columnOffset for the others
constexpr std::string_view marker = "CHANGE";
constexpr std::string_view noMarker = "      ";
// The fifth card's marker place, wiped again on every pass while the first card is selected.
constexpr int lastMarkerColumn = 62;

// The corners of the first card's face; the others are columnOffset further right.
constexpr int upperRow = 5, lowerRow = 8;
constexpr int upperSuitColumn = 19, lowerSuitColumn = 14;
constexpr int upperLabelColumn = 14, lowerLabelColumn = 18, lowerTenColumn = 17;

constexpr std::string_view illegalHand = "ILLEGAL HAND - DUPLICATE CARDS";
constexpr std::string_view noIllegalHand = "                              ";
constexpr int illegalRow = 12, illegalColumn = 26;
constexpr int illegalFlashes = 3;

constexpr float stepPause = 0.2f;

constexpr int columnOffset(int position) { return 12 * (position - 1); }

Style suitStyle(int suit) { return suit == jokerShownSuit || isRedSuit(suit) ? style::redSuit : style::cardFace; }

// Clubs, spades, diamonds, hearts, (the joker,) and round to the clubs again.
int nextSuit(int suit, bool jokerInDeck) {
    if (suit == jokerShownSuit) return 1;
    if (suit == 4 && jokerInDeck) return jokerShownSuit;
    return suit % 4 + 1;
}
// 2 .. 10, jack, queen, king, ace, and round to the 2 again.
int nextValue(int value) { return value == 13 ? 1 : value == 1 ? 2 : value + 1; }

void setUp(TextScreen& screen) {
    printText(screen, promptEraser);
    useStyle(screen, style::prompt);
    printTexts(screen, instructions);
}

void paintSuit(TextScreen& screen, int position, Card card) {
    const int offset = columnOffset(position);
    useStyle(screen, suitStyle(cardSuit(card)));
    screen.putGlyph(upperRow, upperSuitColumn + offset, faceGlyph(card));
    screen.putGlyph(lowerRow, lowerSuitColumn + offset, faceGlyph(card));
}

// In the colour already set. A one-character label takes a blank along, which also wipes
// the second letter of a ten or a joker that stood there.
void paintValue(TextScreen& screen, int position, Card card) {
    const int offset = columnOffset(position);
    const std::string_view label = faceShown(card);
    if (label.size() == 2) {
        screen.printAt(upperRow, upperLabelColumn + offset, label);
        screen.printAt(lowerRow, lowerTenColumn + offset, " " + std::string(label));
        return;
    }
    screen.printAt(upperRow, upperLabelColumn + offset, std::string(label) + " ");
    screen.printAt(lowerRow, lowerLabelColumn + offset, " " + std::string(label));
}

bool hasDuplicate(const Hand& hand) {
    for (int i = 1; i <= 5; ++i) {
        for (int j = i + 1; j <= 5; ++j) {
            if (hand.slot(i) == hand.slot(j)) return true;
        }
    }
    return false;
}

// A key typed meanwhile cuts each wait short and is left for the editor.
void flashIllegalHand(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    playIllegalHandBuzz(game, pc);
    for (int i = 0; i < illegalFlashes; ++i) {
        useStyle(screen, style::highlight);
        screen.printAt(illegalRow, illegalColumn, illegalHand);
        waitSeconds(pc, 1);
        screen.printAt(illegalRow, illegalColumn, noIllegalHand);
        waitSeconds(pc, 1);
    }
}

void markChosenCardsDealt(Game& game) {
    for (int i = 1; i <= 5; ++i) {
        const Card card = game.table.hand.slot(i);
        if (game.table.deck.holds(card)) game.table.deck.markDealt(card);
    }
}

// Leaving by Esc abandons the editing: whatever the answer to the quit question, the game
// does not come back here, and a hand of chosen cards (perhaps holding a card twice) left on
// the table with the own-cards deal still pending would be dealt and paid as a normal hand.
void abandonEditing(Game& game, const Hand& asShown) {
    for (int i = 1; i <= 5; ++i) game.table.hand.slot(i) = asShown.slot(i);
    game.table.ownCardsPending = false;
}

}  // namespace

// Each pass makes at most one marker move, one suit step and one value step. A key read
// again after a change is looked at only by the steps after that change; any other key is
// dropped, so keys typed ahead faster than the editor's pauses are partly lost.
Entry editOwnCards(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    const bool jokerInDeck = game.rules.machine->deckSize() == jokerDeckSize;
    int& position = game.play.editPosition;
    position = 1;
    const Hand asShown = game.table.hand;
    setUp(screen);

    for (;;) {
        std::optional<Key> key = pc.readKey();
        useStyle(screen, style::prompt);
        showClock(pc);

        if (position == 1) {
            screen.printAt(markerRow, lastMarkerColumn, noMarker);
            screen.printAt(markerRow, markerColumn, marker);
            fixedPause(game, pc, stepPause);
        }

        if (isLetter(key, 'c')) {
            const int old = position;
            position = position % 5 + 1;
            screen.printAt(markerRow, markerColumn + columnOffset(old), noMarker);
            screen.printAt(markerRow, markerColumn + columnOffset(position), marker);
            fixedPause(game, pc, stepPause);
            key = pc.readKey();
        }

        Card& card = game.table.hand.slot(position);
        int suit = cardSuit(card);
        int value = cardValue(card);

        if (isLetter(key, 's')) {
            const bool fromJoker = suit == jokerShownSuit;
            suit = nextSuit(suit, jokerInDeck);
            // The joker is a card of no value; from it, the clubs start at the ace (the value
            // the table keeps for it).
            card = suit == jokerShownSuit ? jokerCard : makeCard(suit, value);
            value = cardValue(card);
            paintSuit(screen, position, card);
            // The joker's label is no value's: it comes and goes with the joker. Any other
            // suit keeps the label as it stands, in its old colour.
            if (fromJoker || isJoker(card)) paintValue(screen, position, card);
            fixedPause(game, pc, stepPause);
            key = pc.readKey();
        }

        useStyle(screen, suitStyle(suit));

        // The joker has no value to step.
        if (isLetter(key, 'v') && suit != jokerShownSuit) {
            value = nextValue(value);
            card = makeCard(suit, value);
            paintValue(screen, position, card);
            fixedPause(game, pc, stepPause);
            key = pc.readKey();
        }

        if (key == keyEsc) {
            abandonEditing(game, asShown);
            return Entry::ConfirmQuit;
        }
        if (key == keyEnter) {
            if (hasDuplicate(game.table.hand)) {
                flashIllegalHand(game, pc);
                continue;
            }
            useStyle(screen, style::text);
            screen.clear();
            markChosenCardsDealt(game);
            game.play.previousHandMode = true;
            return Entry::OwnCardsCompletion;
        }
    }
}

}  // namespace dw
