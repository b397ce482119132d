// The coach in the hand cycle: its panel after a played hand, with P and when the computer
// plays, in its own rows; every other cell, tone and pause as in the game without it; its
// figures after a session, on their page and beside the Game History.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "coach/appraise.hpp"
#include "coach/coins_text.hpp"
#include "coach/figures_text.hpp"
#include "coach/panel.hpp"
#include "session/coach_table.hpp"

namespace dw::test {
namespace {

constexpr std::string_view lowPair = "6d 5c Jh 5d 2s | 2d 3d 4d 6h 7d";
constexpr std::string_view quads = "9s 9h 9d 9c Kd | 2d 3d 4d 6d 7d";
constexpr std::string_view betterThanChart = "2c Qc Kc As Js | 2d 3d 4d 6d 7d";
constexpr std::string_view straightDraw = "Kc Qd Js Th 3c | 2d 3d 4d 6d 7d";
constexpr std::string_view acesUp = "Ac Ad 5s 9h 2c | 2d 3d 4d 6d 7d";

// CP437 suit glyphs as the panel draws them.
const std::string club = "\x05", spade = "\x06", diamond = "\x04", heart = "\x03";

std::string worthOf(std::string_view ten, const char* hold) {
    return coinsText(appraise(ten.substr(0, 14)).worthOf(heldOf(hold)).worth);
}

// The right-aligned worth of a panel row, nine columns wide, then " coins".
std::string worthColumn(const std::string& worth) { return std::string(9 - worth.size(), ' ') + worth + " coins"; }

std::string holdRow(const std::string& label, const std::string& cards, const std::string& worth,
                    const std::string& remark) {
    return rowWith({{2, label}, {9, cards}, {28, worthColumn(worth)}, {45, remark}});
}

struct Deal {
    std::string_view hand;
    bool tryAgain = false;
    bool previousHand = false;
    PlayMode mode = PlayMode::YouPlay;
};

// The same deal and keys on two tables, one with the coach: the coached one is returned
// after every cell, tone and pause off the coach's rows was checked against the plain one.
struct Pair {
    PlayTable plain;
    PlayTable coached;

    explicit Pair(const Deal& deal) : plain(deal.mode), coached(deal.mode) {
        switchCoachOn(coached.game);
        for (PlayTable* table : {&plain, &coached}) {
            table->lay(deal.hand);
            table->game.play.tryAgainMode = deal.tryAgain;
            table->game.play.previousHandMode = deal.previousHand;
        }
    }

    void press(std::string_view keys) {
        plain.pressLater(keys);
        coached.pressLater(keys);
    }

    void run(Entry first, Entry expectedNext) {
        EXPECT_EQ(plain.step(first), expectedNext);
        EXPECT_EQ(coached.step(first), expectedNext);
    }

    void expectNothingElseChanged() {
        const TextScreen& a = plain.pc.screen();
        const TextScreen& b = coached.pc.screen();
        for (int row = 1; row <= TextScreen::rows; ++row) {
            for (int column = 1; column <= TextScreen::columns; ++column) {
                SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
                if (!isCoachRow(row)) {
                    EXPECT_EQ(a.cell(row, column), b.cell(row, column));
                } else {
                    // The plain game leaves these rows alone: the panel covers nothing.
                    EXPECT_EQ(a.cell(row, column).glyph, ' ');
                }
            }
        }
        EXPECT_EQ(a.pen(), b.pen());
        EXPECT_EQ(plain.pc.speaker.tones, coached.pc.speaker.tones);
        EXPECT_EQ(plain.pc.clock.now(), coached.pc.clock.now());
        Game withoutCoach = coached.game;
        withoutCoach.coach = plain.game.coach;
        EXPECT_EQ(withoutCoach, plain.game);
    }

    std::string row(int number) const { return coached.text(number, 1, 80); }
};

TEST(CoachInPlay, APlayedHandIsJudgedInTheRowsTheTableLeavesFree) {
    struct Case {
        std::string what;
        Deal deal;
        std::string_view keys;
        std::string row21, row22, row24;
        int chartLine;
    };
    const std::string lowPairChart = "5" + club + " 5" + diamond;
    const std::string quadsAll = "9" + spade + " 9" + heart + " 9" + diamond + " 9" + club + " K" + diamond;
    const std::string quadsFour = "9" + spade + " 9" + heart + " 9" + diamond + " 9" + club;
    const std::string faces = "Q" + club + " K" + club;
    const std::string facesAndAce = "Q" + club + " K" + club + " A" + spade + " J" + spade;
    const std::string run4 = "K" + club + " Q" + diamond + " J" + spade + " 10" + heart;
    const DealAppraisal pair = appraise(lowPair.substr(0, 14));
    const DealAppraisal better = appraise(betterThanChart.substr(0, 14));
    const std::string pairCost = differenceText(pair.best.worth - pair.worthOf(heldOf("DDDDD")).worth);
    const std::string gain = differenceText(better.chartGivesUp());
    const Case cases[] = {
        {"a wrong play", {lowPair}, " ",
         holdRow("YOURS", "none", worthOf(lowPair, "DDDDD"), "MAJOR: " + pairCost + " below the best"),
         holdRow("CHART", lowPairChart, worthOf(lowPair, "DHDHD"), "a best hold"), std::string(80, ' '), 9},
        {"the kicker kept with four of a kind", {quads}, "cvbnm ",
         holdRow("YOURS", quadsAll, "125.0000", "BEST PLAY; the chart keeps others"),
         holdRow("CHART", quadsFour, "125.0000", "a best hold"), std::string(80, ' '), 1},
        {"a hold better than the chart's", {betterThanChart}, "vbnm ",
         holdRow("YOURS", facesAndAce, worthOf(betterThanChart, "DHHHH"), "BEST PLAY, above the chart's hold"),
         holdRow("CHART", faces, worthOf(betterThanChart, "DHHDD"), "yours is " + gain + " above it"),
         holdRow("BEST", facesAndAce, worthOf(betterThanChart, "DHHHH"), "the chart gives up " + gain + " here"), 14},
        {"the correct play", {straightDraw}, "cvbn ",
         holdRow("YOURS", run4, worthOf(straightDraw, "HHHHD"), "BEST PLAY"),
         holdRow("CHART", run4, worthOf(straightDraw, "HHHHD"), "the hold you kept"), std::string(80, ' '), 8},
        {"a try-again", {acesUp, true}, "cv ",
         holdRow("YOURS", "A" + club + " A" + diamond, worthOf(acesUp, "HHDDD"), "BEST PLAY"),
         holdRow("CHART", "A" + club + " A" + diamond, worthOf(acesUp, "HHDDD"), "the hold you kept"),
         std::string(80, ' '), 5},
        {"a replayed hand", {acesUp, false, true}, "c ",
         holdRow("YOURS", "A" + club, worthOf(acesUp, "HDDDD"),
                 "MAJOR: " + differenceText(appraise(acesUp.substr(0, 14)).best.worth -
                                            appraise(acesUp.substr(0, 14)).worthOf(heldOf("HDDDD")).worth) +
                     " below the best"),
         holdRow("CHART", "A" + club + " A" + diamond, worthOf(acesUp, "HHDDD"), "a best hold"),
         std::string(80, ' '), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pair pair(c.deal);
        pair.press(c.keys);
        pair.run(Entry::HoldSelection, Entry::Draw);
        pair.expectNothingElseChanged();
        EXPECT_EQ(pair.row(21), c.row21);
        EXPECT_EQ(pair.row(22), c.row22);
        EXPECT_EQ(pair.row(24), c.row24);
        const std::string caption = chartLineCaption(c.chartLine, 78);
        EXPECT_EQ(pair.row(25), rowWith({{2, caption}}));
        // Red suits in red, the others in black; the words in the prompts' blue.
        EXPECT_EQ(pair.coached.foreground(21, 2), color::blue);
    }
}

TEST(CoachInPlay, RedSuitsAreRedAndAWarningStandsOut) {
    Pair pair({lowPair});
    pair.press(" ");
    pair.run(Entry::HoldSelection, Entry::Draw);
    // CHART 5c 5d: the club black, the diamond red; the YOURS remark is a major error.
    EXPECT_EQ(pair.coached.foreground(22, 10), color::black);
    EXPECT_EQ(pair.coached.foreground(22, 13), color::red);
    EXPECT_EQ(pair.coached.foreground(21, 45), color::red);
    EXPECT_EQ(pair.coached.foreground(22, 45), color::blue);
}

TEST(CoachInPlay, TheCorrectPlayShownWithPIsValuedToo) {
    Pair pair({betterThanChart});
    pair.press("p");  // and then the script runs out with the hand still to play
    pair.run(Entry::HoldSelection, Entry::Exit);
    pair.expectNothingElseChanged();
    const DealAppraisal deal = appraise(betterThanChart.substr(0, 14));
    const std::string faces = "Q" + club + " K" + club;
    const std::string facesAndAce = "Q" + club + " K" + club + " A" + spade + " J" + spade;
    EXPECT_EQ(pair.row(21), holdRow("CHART", faces, coinsText(deal.chart.worth),
                                    "the chart gives up " + differenceText(deal.chartGivesUp()) + " here"));
    EXPECT_EQ(pair.row(22), holdRow("BEST", facesAndAce, coinsText(deal.best.worth), ""));
    EXPECT_EQ(pair.row(24), std::string(80, ' '));
    EXPECT_EQ(pair.row(25), rowWith({{2, chartLineCaption(14, 78)}}));
    // The prompts of the hold selection are all still there.
    EXPECT_EQ(pair.coached.text(15, 25, 32), "* Press P for the correct play *");
    EXPECT_EQ(pair.coached.game.coach.figures.handsJudged, 0);
}

TEST(CoachInPlay, TheComputersPlayShowsTheChartsHold) {
    Pair pair({straightDraw, false, false, PlayMode::ComputerPlays});
    pair.run(Entry::ComputerPlays, Entry::Draw);
    pair.expectNothingElseChanged();
    const std::string run4 = "K" + club + " Q" + diamond + " J" + spade + " 10" + heart;
    EXPECT_EQ(pair.row(21), holdRow("CHART", run4, worthOf(straightDraw, "HHHHD"), "a best hold"));
    EXPECT_EQ(pair.row(22), std::string(80, ' '));
    EXPECT_EQ(pair.row(25), rowWith({{2, chartLineCaption(8, 78)}}));
    EXPECT_EQ(pair.coached.game.coach.figures.handsJudged, 0);
}

// Whole hands from the deal: the draw, the result, the settle and the next deal leave the
// panel's rows to the panel, and the figures count every hand judged.
TEST(CoachInPlay, ASessionsFiguresOnTheirPageAndBesideTheGameHistory) {
    PlayTable table;
    switchCoachOn(table.game);
    const std::pair<std::string_view, std::string_view> hands[] = {
        {lowPair, " "},        // major error, a chart mistake
        {quads, "cvbnm "},     // the chart calls it wrong; worth as much as the best
        {straightDraw, "cvbn "},
    };
    for (const auto& [hand, keys] : hands) {
        table.scriptDeal(hand);
        ASSERT_EQ(table.runUntil(Entry::NewHand, Entry::HoldSelection), Entry::HoldSelection);
        table.pressLater(keys);
        ASSERT_EQ(table.runUntil(Entry::HoldSelection, Entry::Settle), Entry::Settle);
        EXPECT_EQ(table.text(21, 2, 5), "YOURS");
        table.pressLater(" ", 2.0);
        ASSERT_EQ(table.step(Entry::Settle), Entry::NewHand);
    }
    const SessionFigures& figures = table.game.coach.figures;
    EXPECT_EQ(figures.handsJudged, 3);
    EXPECT_EQ(figures.chartMistakes, 2);
    EXPECT_EQ(table.game.stats.mistakes, 2);
    EXPECT_EQ(figures.majors, 1);
    EXPECT_EQ(figures.bestPlaysCalledWrong, 1);

    // The Game History names the page; C opens it, any key then goes back to the history.
    table.pressLater("c", 0.5);
    ASSERT_EQ(table.step(Entry::GameHistory), Entry::CoachFigures);
    EXPECT_EQ(table.text(24, 9, 31), "Press C for the coach's figures");
    table.pressLater("x", 0.5);
    ASSERT_EQ(table.step(Entry::CoachFigures), Entry::GameHistory);
    const std::vector<std::string> lines = sessionFiguresLines(figures, 72);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(table.text(10 + static_cast<int>(i), 5, static_cast<int>(lines[i].size())), lines[i]);
    }
    EXPECT_EQ(table.text(10, 5, 35), "Hands judged                      3");
    EXPECT_EQ(table.text(23, 9, 25), "Press any key to continue");
    EXPECT_EQ(table.text(6, 25, 30), "        Coach's figures       ");
}

TEST(CoachInPlay, WithoutTheCoachTheGameHistoryIsAsItWas) {
    PlayTable table;
    table.pressLater("c", 0.5);
    ASSERT_EQ(table.step(Entry::GameHistory), Entry::OptionsMenu);
    EXPECT_EQ(table.text(24, 1, 80), std::string(80, ' '));
}

// The main menu's "start over" keeps what the command line asked for and the figures so far.
TEST(CoachInPlay, StartingOverFromTheMainMenuKeepsTheCoach) {
    PlayTable table;
    switchCoachOn(table.game);
    table.game.coach.figures.handsJudged = 7;
    table.game.stats.handsPlayed = 9;
    table.pressLater("y", 0.5);
    ASSERT_EQ(table.step(Entry::ConfirmMainMenu), Entry::FullStart);
    EXPECT_TRUE(table.game.coach.enabled);
    EXPECT_EQ(table.game.coach.engine, &sharedEngine());
    EXPECT_EQ(table.game.coach.figures.handsJudged, 7);
    Game expected;
    expected.coach = table.game.coach;
    EXPECT_EQ(table.game, expected);
}

TEST(CoachInPlay, TheMainMenuSaysTheCoachIsOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        PlayTable table;
        if (on) switchCoachOn(table.game);
        ASSERT_EQ(table.step(Entry::TitleAndMenu), Entry::Exit);
        EXPECT_EQ(table.text(24, 19, 44), on ? "--coach is on: every hold you play is valued" : std::string(44, ' '));
        EXPECT_EQ(table.text(21, 36, 9), "Sound on ");
    }
}

}  // namespace
}  // namespace dw::test
