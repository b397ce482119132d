// The kind of the hand on the table, as the flags of the hand cycle leave it at each step.
#include <gtest/gtest.h>

#include "state/hand_kind_on_table.hpp"

namespace dw::test {
namespace {

struct Flags {
    bool tryAgain = false;
    bool previousHand = false;
    bool restorePending = false;
    bool ownCards = false;
    bool drilled = false;  // the drill is on and dealt the hand on the table
};

Game gameWith(const Flags& flags) {
    Game game;
    for (int slot = 1; slot <= 10; ++slot) game.table.hand.slot(slot) = slot * 5;
    game.play.tryAgainMode = flags.tryAgain;
    game.play.previousHandMode = flags.previousHand;
    game.table.restoreHandPending = flags.restorePending;
    game.table.ownCardsOnTable = flags.ownCards;
    game.learner.drill.enabled = flags.drilled;
    if (flags.drilled) {
        game.learner.drill.drilledHand = game.table.hand;
        game.learner.drill.drilledLine = 12;
    }
    return game;
}

// Each step of the hand cycle that asks, with the flags it leaves.
TEST(HandKindOnTable, TheKindAtEachStepOfTheCycle) {
    struct Case {
        const char* what;
        Flags flags;
        HandKind kind;
    };
    const Case cases[] = {
        {"a fresh deal", {}, HandKind::Fresh},
        {"a deal of the drill", {.drilled = true}, HandKind::Drill},
        {"a fresh hand tried again", {.tryAgain = true}, HandKind::TryAgain},
        {"a drilled hand tried again", {.tryAgain = true, .drilled = true}, HandKind::TryAgain},
        {"the previous hand replayed", {.previousHand = true, .restorePending = true}, HandKind::Replay},
        // The play check ends previousHandMode after a right play; the score still skips it.
        {"a replay, played right", {.restorePending = true}, HandKind::Replay},
        // A replay of the hand the drill dealt before is not a drilled hand.
        {"a drilled hand replayed", {.previousHand = true, .restorePending = true, .drilled = true}, HandKind::Replay},
        {"a replay tried again", {.tryAgain = true, .previousHand = true, .restorePending = true}, HandKind::TryAgain},
        // Nothing was put aside when the editor was opened straight from the options menu.
        {"the player's own cards", {.previousHand = true, .ownCards = true}, HandKind::OwnCards},
        {"own cards, played right", {.restorePending = true, .ownCards = true}, HandKind::OwnCards},
        {"own cards tried again", {.tryAgain = true, .restorePending = true, .ownCards = true}, HandKind::TryAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(handKindOnTable(gameWith(c.flags)), c.kind);
    }
}

// Over every combination of the flags: a mistake and a result count only on the first play
// of a hand dealt for the game, which none of the replay flags marks otherwise.
TEST(HandKindOnTable, OnlyAHandWithNoneOfTheReplayFlagsCounts) {
    for (int bits = 0; bits < 32; ++bits) {
        const Flags flags{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
        SCOPED_TRACE(bits);
        const HandKind kind = handKindOnTable(gameWith(flags));
        EXPECT_EQ(countsInTheSession(kind), !flags.tryAgain && !flags.previousHand && !flags.restorePending);
        if (flags.tryAgain) {
            EXPECT_EQ(kind, HandKind::TryAgain);
        }
        if (kind == HandKind::Drill) {
            EXPECT_TRUE(flags.drilled);
        }
        if (kind == HandKind::OwnCards) {
            EXPECT_TRUE(flags.ownCards);
        }
    }
}

TEST(HandKindOnTable, TheDrilledLineIsTheDrillsOnlyWhileItsHandIsOnTheTable) {
    Game game = gameWith({.drilled = true});
    EXPECT_EQ(drilledLineOnTable(game), 12);
    game.table.hand.slot(3) = 51;
    EXPECT_EQ(drilledLineOnTable(game), 0);
    EXPECT_EQ(handKindOnTable(game), HandKind::Fresh);
}

}  // namespace
}  // namespace dw::test
