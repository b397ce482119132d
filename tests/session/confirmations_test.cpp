#include <gtest/gtest.h>

#include <string>

#include "cards/shown_hand.hpp"
#include "session/options_fixture.hpp"

namespace dw::test {
namespace {

constexpr int blue = 1;

// A game well into play, so that a reset to the load state shows.
Game gameInPlay() {
    Game game;
    prepareForPlay(game, PlayMode::ComputerPlays);
    dealOnTable(game, {cardFromText("Ac"), cardFromText("Kc"), cardFromText("Qc"), cardFromText("Jc"),
                       cardFromText("Tc"), cardFromText("2d"), cardFromText("3d"), cardFromText("4d"),
                       cardFromText("5d"), cardFromText("6d")});
    game.stats.handsPlayed = 12;
    game.stats.coinsWon = -15;
    game.stats.mistakes = 3;
    game.pacing.soundLevel = SoundLevel::Some;
    game.table.restoreHandPending = true;
    return game;
}

struct Question {
    Entry entry;
    std::string question;
    int column;
};
const Question restart{Entry::ConfirmRestart, "RESTART - ARE YOU SURE ?", 28};
const Question mainMenu{Entry::ConfirmMainMenu, "GO TO MAIN MENU ?", 31};

TEST(Confirmations, AskOnAClearScreen) {
    for (const Question& q : {restart, mainMenu}) {
        SCOPED_TRACE(q.question);
        HeadlessPc pc;
        greyScreen(pc);
        pc.screen().printAt(5, 5, "left over from the menu");
        Game game = gameInPlay();
        EXPECT_EQ(runOne(q.entry, game, pc), std::nullopt) << "waits for an answer";
        EXPECT_EQ(pc.text(10, q.column, static_cast<int>(q.question.size())), q.question);
        EXPECT_EQ(pc.text(12, 34, 11), "TYPE Y or N");
        EXPECT_EQ(pc.screen().cell(10, q.column).foreground, blue);
        EXPECT_EQ(pc.screen().cell(12, 34).foreground, blue);
        EXPECT_EQ(pc.text(5, 5, 23), std::string(23, ' '));
        EXPECT_EQ(pc.text(1, 74, 5), "12:00");
        EXPECT_EQ(game, gameInPlay()) << "asking changes nothing";
    }
}

TEST(Confirmations, OnlyYSaysYesAndOnlyTheFirstKeyCounts) {
    struct Case {
        const Question& q;
        std::string keys;
        Entry want;
    };
    const Case cases[] = {
        {restart, "Y", Entry::Restart},
        {restart, "y", Entry::Restart},
        {restart, "N", Entry::OptionsMenu},
        {restart, "n", Entry::OptionsMenu},
        {restart, "\r", Entry::OptionsMenu},
        {restart, "\x1b", Entry::OptionsMenu},
        {restart, " ", Entry::OptionsMenu},
        {restart, "xY", Entry::OptionsMenu},
        {mainMenu, "Y", Entry::FullStart},
        {mainMenu, "y", Entry::FullStart},
        {mainMenu, "N", Entry::OptionsMenu},
        {mainMenu, "n", Entry::OptionsMenu},
        {mainMenu, "\r", Entry::OptionsMenu},
        {mainMenu, "\x1b", Entry::OptionsMenu},
        {mainMenu, "1", Entry::OptionsMenu},
        {mainMenu, "zy", Entry::OptionsMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q.question + " <- " + c.keys);
        HeadlessPc pc;
        greyScreen(pc);
        Game game = gameInPlay();
        pc.type(c.keys);
        EXPECT_EQ(runOne(c.q.entry, game, pc), c.want);
        if (c.want == Entry::FullStart) {
            EXPECT_EQ(game, Game{}) << "every value back to its load state";
        } else {
            // The restart entry itself resets what a restart resets.
            EXPECT_EQ(game, gameInPlay());
        }
        if (c.want == Entry::Restart) {
            EXPECT_EQ(pc.text(10, 28, 24), std::string(24, ' ')) << "cleared";
        }
        if (c.want == Entry::OptionsMenu) {
            EXPECT_EQ(pc.text(12, 34, 11), "TYPE Y or N");
        }
        EXPECT_EQ(pc.keys.keysRead(), 1u) << "one key answers";
    }
}

}  // namespace
}  // namespace dw::test
