// The royal flush: counted and paid, then the jackpot show until Enter.
#include <gtest/gtest.h>

#include "presentation/sound_effects.hpp"
#include "session/play_table.hpp"

namespace dw::test {
namespace {

void layRoyalFlush(PlayTable& table) {
    table.lay("Ts Js Qs Ks As | 2c 3c 4c 5c 6c");
    table.game.advice.correctPlay = holdAll;
}

// Scores the royal flush with Enter pressed `enterAt` seconds in; returns how long it took.
double scoreRoyalFlush(PlayTable& table, double enterAt) {
    table.pc.keys.pressAt(enterAt, keyEnter);
    const double start = table.pc.clock.now();
    EXPECT_EQ(table.step(Entry::Draw), Entry::Settle);
    return table.pc.clock.now() - start;
}

TEST(Jackpot, TheShowAndItsScreen) {
    PlayTable table;
    layRoyalFlush(table);
    table.game.stats.handsPlayed = 7;
    table.pc.keys.pressAt(30, keyEnter);
    table.step(Entry::Draw);

    EXPECT_EQ(table.game.stats.handsPlayed, 8);
    EXPECT_EQ(table.game.stats.coinsWon, 3995);
    EXPECT_EQ(table.game.stats.history.count(HandCategory::RoyalFlush), 1);
    // Forty tiles fill columns 9 to 72 of rows 16 to 20, in blue.
    for (int row = 16; row <= 20; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.text(row, 5, 68), "    " + [] {
            std::string tiles;
            for (int k = 0; k < 8; ++k) tiles += "JACKPOT ";
            return tiles;
        }());
        EXPECT_EQ(table.foreground(row, 9), color::blue);
    }
    // The label went with the clearing of rows 11 to 20; the message stands in red.
    EXPECT_EQ(table.text(13, 27, 27), " YOU HAVE WON 4000 COINS ! ");
    EXPECT_EQ(table.foreground(13, 28), color::red);
    EXPECT_EQ(table.text(23, 5, 70), "                                        Press ENTER to continue       ");
    EXPECT_EQ(table.foreground(23, 45), color::red);
    EXPECT_EQ(table.pc.screen().foreground(), color::black);
    // The show counts its pauses in its own unit, and gives the measured one back.
    EXPECT_EQ(table.game.pacing.delayUnit, 1000);
    // 40 tiles, each with the three notes.
    EXPECT_EQ(table.tonesOf(800), 40);
    EXPECT_EQ(table.tonesOf(1000), 40);
    EXPECT_EQ(table.tonesOf(1300), 40);
    EXPECT_EQ(table.tonesOf(200), 0);
}

TEST(Jackpot, SilenceKeepsThePace) {
    PlayTable loud, silent;
    layRoyalFlush(loud);
    layRoyalFlush(silent);
    loud.game.pacing.soundLevel = SoundLevel::All;
    silent.game.pacing.soundLevel = SoundLevel::Off;
    const double loudTime = scoreRoyalFlush(loud, 1);
    const double silentTime = scoreRoyalFlush(silent, 1);
    EXPECT_DOUBLE_EQ(loudTime, silentTime);
    // Forty tiles, each with its tune of six ticks (the last rest overlaps the pause) and a
    // pause of 0.4 in the show's own unit.
    EXPECT_GT(silentTime, 40 * (5 / 18.2 + 0.4));
    EXPECT_EQ(silent.audibleTones(), 0);
    EXPECT_EQ(silent.tonesOf(silentJackpotHertz), 120);
    EXPECT_EQ(loud.audibleTones(), 120);
}

TEST(Jackpot, OnlyEnterEndsTheBlink) {
    PlayTable table;
    layRoyalFlush(table);
    // The tiles take well under forty seconds; these keys come while the message blinks.
    for (double at = 40; at < 50; at += 0.7) table.pc.keys.pressAt(at, 'a');
    table.pc.keys.pressAt(50, ' ');
    table.pc.keys.pressAt(51, keyEsc);
    const double took = scoreRoyalFlush(table, 55.5);
    // Enter during a blink is acted on at that blink's end: within one blink of the press.
    EXPECT_GE(took, 55.5);
    EXPECT_LT(took, 57.6);
    EXPECT_FALSE(table.pc.platform().readKey().has_value());
}

TEST(Jackpot, TheMessageBlinks) {
    PlayTable table;
    layRoyalFlush(table);
    table.watch(13, 28, 25);
    scoreRoyalFlush(table, 60);
    // Seen at the end of each wait: hidden and shown by turns, about a second each.
    const std::string message = "YOU HAVE WON 4000 COINS !";
    const std::string hidden(25, ' ');
    std::vector<std::string> phases;
    for (const std::string& seen : table.seen) {
        if (seen == message || seen == hidden) phases.push_back(seen);
    }
    ASSERT_GE(phases.size(), 20u);
    for (std::size_t i = 1; i < phases.size(); ++i) EXPECT_NE(phases[i], phases[i - 1]) << i;
}

TEST(Jackpot, WhoGetsTheShowAtTopSpeed) {
    struct Case {
        PlayMode mode;
        bool show;
    };
    const Case cases[] = {{PlayMode::ComputerPlays, false}, {PlayMode::YouPlay, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show ? "you play" : "computer plays");
        PlayTable table(c.mode);
        layRoyalFlush(table);
        setSpeed(table.game, 9);
        const double took = scoreRoyalFlush(table, 20);
        EXPECT_EQ(table.game.stats.coinsWon, 3995);
        EXPECT_EQ(table.game.stats.history.count(HandCategory::RoyalFlush), 1);
        EXPECT_EQ(table.text(16, 9, 8) == "JACKPOT ", c.show);
        EXPECT_EQ(took >= 20, c.show);
        if (!c.show) {
            EXPECT_EQ(table.text(13, 35, 13), " ROYAL FLUSH ");
        }
    }
}

}  // namespace
}  // namespace dw::test
