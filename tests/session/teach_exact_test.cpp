// The game teaching exact play (--teach exact): WRONG PLAY!, its buzz and the mistake only
// for a hold worth less than the best, whatever the chart keeps; P and the computer show the
// best hold. Teaching the chart (the default) the game's verdict is the chart's.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "coach/appraise.hpp"
#include "coach/coins_text.hpp"
#include "session/learner_table.hpp"

namespace dw::test {
namespace {

constexpr std::string_view wrongPlay = "WRONG PLAY!";
constexpr int wrongPlayBuzz = 70;

// The chart keeps the king of diamonds alone, 0.0066 coins below the king and ten of
// diamonds: a minor error by exact value.
constexpr std::string_view kingAndTen = "6h Td 4d Kd 2c | 2s 3s 5s 7s 8s";
// The chart keeps the suited queen and king; ace, king, queen and jack are worth 0.15 more.
constexpr std::string_view highCards = "2c Qc Kc As Js | 2d 3d 4d 6d 7d";
// Four nines: keeping the king beside them is worth just as much.
constexpr std::string_view quads = "9s 9h 9d 9c Kd | 2d 3d 4d 6d 7d";

void teach(Game& game, Teaching teaching, bool coach = true) {
    switchCoachOn(game);
    game.coach.enabled = coach;
    game.coach.teaching = teaching;
    game.coach.figures.teaching = teaching;
    game.pacing.soundLevel = SoundLevel::All;
}

TEST(TeachExact, WrongPlayOnlyForAHoldWorthLessThanTheBest) {
    struct Case {
        std::string what;
        Teaching teaching;
        std::string_view deal;
        std::string_view keys;
        bool wrong;
    };
    const Case cases[] = {
        {"the chart's hold, a minor error", Teaching::Exact, kingAndTen, "n ", true},
        {"the chart's hold, a major error", Teaching::Exact, highCards, "vb ", true},
        {"the best hold against the chart's", Teaching::Exact, highCards, "vbnm ", false},
        {"a hold as good as the best", Teaching::Exact, quads, "cvbnm ", false},
        {"the best hold where it is the chart's", Teaching::Exact, quads, "cvbn ", false},
        {"the best hold as P shows it", Teaching::Exact, kingAndTen, "p ", false},
        {"the chart's hold, taught the chart", Teaching::Chart, highCards, "vb ", false},
        {"the best hold, taught the chart", Teaching::Chart, highCards, "vbnm ", true},
        {"as good as the chart's, taught the chart", Teaching::Chart, quads, "cvbnm ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTable table;
        teach(table.game, c.teaching);
        table.scriptDeal(c.deal);
        ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
        table.pressLater(c.keys);
        const std::size_t tonesBefore = table.pc.speaker.tones.size();
        ASSERT_EQ(table.step(Entry::HoldSelection), Entry::Draw);
        EXPECT_EQ(table.text(13, 36, 11), c.wrong ? wrongPlay : "           ");
        EXPECT_EQ(table.tonesOf(wrongPlayBuzz, tonesBefore), c.wrong ? 1 : 0);
        EXPECT_EQ(table.text(16, 24, 9), c.wrong ? "PRESS THE" : "         ");
        EXPECT_EQ(table.game.stats.mistakes, c.wrong ? 1 : 0);
        const SessionFigures& figures = table.game.coach.figures;
        EXPECT_EQ(figures.mistakes, c.wrong ? 1 : 0);
        // The panel says what the game said.
        EXPECT_EQ(table.text(21, 36, 5), c.wrong ? "WRONG" : (c.teaching == Teaching::Exact ? "BEST " : "RIGHT"));
    }
}

TEST(TeachExact, TheCoachGradesAgainstTheBestAndKeepsTheChartsVerdictForTheRecord) {
    PlayTable table;
    teach(table.game, Teaching::Exact);
    switchRecordOn(table.game, table.pc);
    table.scriptDeal(kingAndTen);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater("n ");
    ASSERT_EQ(table.step(Entry::HoldSelection), Entry::Draw);
    const DealAppraisal deal = appraise(kingAndTen.substr(0, 14));
    const std::string remark = "WRONG, MINOR: " + differenceText(deal.chartGivesUp()) + " below the best";
    EXPECT_EQ(table.text(21, 36, static_cast<int>(remark.size())), remark);
    EXPECT_EQ(table.game.coach.figures.minors, 1);
    // The record keeps the chart's own verdict beside the cost against the best.
    const RecordedHand hand = recordedHandAt(table.pc, 1);
    EXPECT_FALSE(hand.chartMistake);
    EXPECT_EQ(hand.held, heldOf("DDDHD"));
    EXPECT_EQ(hand.costMicros, microCoinsOf(deal.chartGivesUp()));
}

TEST(TeachExact, PAndTheComputerShowTheBestHold) {
    struct Case {
        Teaching teaching;
        PlayMode mode;
        std::string marks;  // row 10 at the five cards' columns
    };
    const Case cases[] = {
        {Teaching::Exact, PlayMode::YouPlay, "  X  HOLD HOLD HOLD HOLD "},
        {Teaching::Chart, PlayMode::YouPlay, "  X  HOLD HOLD   X    X  "},
        {Teaching::Exact, PlayMode::ComputerPlays, "  X  HOLD HOLD HOLD HOLD "},
        {Teaching::Chart, PlayMode::ComputerPlays, "  X  HOLD HOLD   X    X  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(teachingName(c.teaching)) + (c.mode == PlayMode::YouPlay ? ", P" : ", computer"));
        PlayTable table(c.mode);
        teach(table.game, c.teaching);
        table.scriptDeal(highCards);
        if (c.mode == PlayMode::YouPlay) {
            ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
            table.pressLater("p");
            ASSERT_EQ(table.step(Entry::HoldSelection), Entry::Exit);  // the keys ran out with P
        } else {
            ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::Draw), Entry::Draw);
        }
        std::string marks;
        for (int position = 1; position <= 5; ++position) marks += table.text(10, 15 + 12 * (position - 1), 5);
        EXPECT_EQ(marks, c.marks);
    }
}

TEST(TeachExact, WithoutTheCoachTheVerdictIsByWorthAndNoPanelIsShown) {
    PlayTable table;
    teach(table.game, Teaching::Exact, false);
    table.scriptDeal(highCards);
    ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
    table.pressLater("vb ");
    ASSERT_EQ(table.step(Entry::HoldSelection), Entry::Draw);
    EXPECT_EQ(table.text(13, 36, 11), wrongPlay);
    EXPECT_EQ(table.game.stats.mistakes, 1);
    for (const int row : {21, 22, 24, 25}) EXPECT_EQ(table.text(row, 1, 80), std::string(80, ' ')) << row;
}

}  // namespace
}  // namespace dw::test
