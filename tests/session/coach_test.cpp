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

DealAppraisal dealOf(std::string_view ten) { return appraise(ten.substr(0, 14)); }

// What a hold costs against the chart's, as the panel writes it.
std::string costOf(std::string_view ten, const char* hold) {
    const DealAppraisal deal = dealOf(ten);
    return differenceText(deal.chart.worth - deal.worthOf(heldOf(hold)).worth);
}

// The five cards dealt as the panel shows them: value and glyph, a blank apart.
std::string dealtCards(std::string_view ten) {
    const std::string glyphs[] = {"", club, spade, diamond, heart};
    std::string text;
    for (const Card card : dealOf(ten).cards) {
        if (!text.empty()) text += ' ';
        text += std::string(valueShown(cardValue(card))) + glyphs[cardSuit(card)];
    }
    return text;
}

// The right-aligned worth of a panel row, nine columns wide.
std::string worthColumn(const std::string& worth) { return std::string(9 - worth.size(), ' ') + worth; }

std::string holdRow(const std::string& label, std::string_view ten, const std::string& worth,
                    const std::string& remark) {
    return rowWith({{2, label}, {8, dealtCards(ten)}, {26, worthColumn(worth)}, {36, remark}});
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
        int chartRow;
    };
    const DealAppraisal better = dealOf(betterThanChart);
    const std::string gain = differenceText(better.chartGivesUp());
    const Case cases[] = {
        {"a wrong play", {lowPair}, " ",
         holdRow("YOURS", lowPair, worthOf(lowPair, "DDDDD"),
                 "WRONG, MAJOR: " + costOf(lowPair, "DDDDD") + " below the chart's hold"),
         holdRow("CHART", lowPair, worthOf(lowPair, "DHDHD"), "line 9; yours is line 26, below it"),
         std::string(80, ' '), 39},
        {"the kicker kept with four of a kind", {quads}, "cvbnm ",
         holdRow("YOURS", quads, "125.0000", "WRONG by the chart, though worth as much"),
         holdRow("CHART", quads, "125.0000", "line 1; yours is no line of the chart"), std::string(80, ' '), 4},
        // Four cards to a royal or a straight are not in these: A Q K J of mixed suits, a ten
        // to make the straight (4 of the 47), a pair of jacks or better (12).
        {"a hold better than the chart's", {betterThanChart}, "vbnm ",
         holdRow("YOURS", betterThanChart, worthOf(betterThanChart, "DHHHH"),
                 "WRONG by the chart, though " + gain + " more"),
         holdRow("CHART", betterThanChart, worthOf(betterThanChart, "DHHDD"), "line 14; yours is line 15, below it"),
         holdRow("BEST", betterThanChart, worthOf(betterThanChart, "DHHHH"),
                 "+" + gain + ": pays 34.0 %, straight 1 in 11.8"),
         52},
        {"the correct play", {straightDraw}, "cvbn ",
         holdRow("YOURS", straightDraw, worthOf(straightDraw, "HHHHD"), "RIGHT: the chart's hold"),
         holdRow("CHART", straightDraw, worthOf(straightDraw, "HHHHD"), "line 8, the hold you kept"),
         std::string(80, ' '), 38},
        {"a try-again", {acesUp, true}, "cv ",
         holdRow("YOURS", acesUp, worthOf(acesUp, "HHDDD"), "RIGHT: the chart's hold"),
         holdRow("CHART", acesUp, worthOf(acesUp, "HHDDD"), "line 5, the hold you kept"), std::string(80, ' '),
         22},
        {"a replayed hand", {acesUp, false, true}, "c ",
         holdRow("YOURS", acesUp, worthOf(acesUp, "HDDDD"),
                 "WRONG, MAJOR: " + costOf(acesUp, "HDDDD") + " below the chart's hold"),
         holdRow("CHART", acesUp, worthOf(acesUp, "HHDDD"), "line 5; yours is no line of the chart"),
         std::string(80, ' '), 22},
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
        EXPECT_EQ(pair.row(25), rowWith({{2, chartRowClause(c.chartRow)}}));
        // The words in the prompts' blue.
        EXPECT_EQ(pair.coached.foreground(21, 2), color::blue);
    }
}

// The figures count first plays, as the learner's progress does: a try-again and a replay
// are judged and shown, and counted apart.
TEST(CoachInPlay, SecondLooksAreCountedApart) {
    for (const Deal& deal : {Deal{acesUp, true}, Deal{acesUp, false, true}, Deal{acesUp}}) {
        Pair pair(deal);
        pair.press("cv ");
        pair.run(Entry::HoldSelection, Entry::Draw);
        const SessionFigures& figures = pair.coached.game.coach.figures;
        const bool secondLook = deal.tryAgain || deal.previousHand;
        EXPECT_EQ(figures.handsJudged, secondLook ? 0 : 1);
        EXPECT_EQ(figures.secondLooks, secondLook ? 1 : 0);
    }
}

TEST(CoachInPlay, TheCardsKeptStandOutAndAWarningToo) {
    Pair pair({lowPair});
    pair.press(" ");
    pair.run(Entry::HoldSelection, Entry::Draw);
    // CHART 6d 5c Jh 5d 2s, keeping the fives: the cards drawn on the ground, red suits red;
    // the cards kept dark, the diamond in light red.
    const TextScreen& screen = pair.coached.pc.screen();
    EXPECT_EQ(screen.cell(22, 8).foreground, color::red);
    EXPECT_EQ(screen.cell(22, 8).background, color::lightGrey);
    EXPECT_EQ(screen.cell(22, 11).foreground, color::white);
    EXPECT_EQ(screen.cell(22, 11).background, color::black);
    EXPECT_EQ(screen.cell(22, 17).foreground, color::lightRed);
    EXPECT_EQ(screen.cell(22, 17).background, color::black);
    EXPECT_EQ(screen.cell(22, 20).foreground, color::black);
    EXPECT_EQ(screen.cell(22, 20).background, color::lightGrey);
    // YOURS draws all five: none of them dark. Its remark is a warning; the chart's is not.
    EXPECT_EQ(screen.cell(21, 11).background, color::lightGrey);
    EXPECT_EQ(pair.coached.foreground(21, 36), color::red);
    EXPECT_EQ(pair.coached.foreground(22, 36), color::blue);
}

TEST(CoachInPlay, TheCorrectPlayShownWithPIsValuedToo) {
    Pair pair({betterThanChart});
    pair.press("p");  // and then the script runs out with the hand still to play
    pair.run(Entry::HoldSelection, Entry::Exit);
    pair.expectNothingElseChanged();
    const DealAppraisal deal = dealOf(betterThanChart);
    const std::string gain = differenceText(deal.chartGivesUp());
    EXPECT_EQ(pair.row(21), holdRow("CHART", betterThanChart, coinsText(deal.chart.worth),
                                    "line 14, " + gain + " below the best"));
    EXPECT_EQ(pair.row(22), holdRow("BEST", betterThanChart, coinsText(deal.best.worth),
                                    "+" + gain + ": pays 34.0 %, straight 1 in 11.8"));
    EXPECT_EQ(pair.row(24), std::string(80, ' '));
    EXPECT_EQ(pair.row(25), rowWith({{2, chartRowClause(52)}}));
    // The prompts of the hold selection are all still there.
    EXPECT_EQ(pair.coached.text(15, 25, 32), "* Press P for the correct play *");
    EXPECT_EQ(pair.coached.game.coach.figures.handsJudged, 0);
}

TEST(CoachInPlay, TheComputersPlayShowsTheChartsHold) {
    Pair pair({straightDraw, false, false, PlayMode::ComputerPlays});
    pair.run(Entry::ComputerPlays, Entry::Draw);
    pair.expectNothingElseChanged();
    EXPECT_EQ(pair.row(21), holdRow("CHART", straightDraw, worthOf(straightDraw, "HHHHD"), "line 8, a best hold"));
    EXPECT_EQ(pair.row(22), std::string(80, ' '));
    EXPECT_EQ(pair.row(25), rowWith({{2, chartRowClause(38)}}));
    EXPECT_EQ(pair.coached.game.coach.figures.handsJudged, 0);
}

// Whole hands from the deal: the draw, the result, the settle and the next deal leave the
// panel's rows to the panel, and the figures count every hand judged.
TEST(CoachInPlay, ASessionsFiguresOnTheirPageAndBesideTheGameHistory) {
    PlayTable table;
    switchCoachOn(table.game);
    const std::pair<std::string_view, std::string_view> hands[] = {
        {lowPair, " "},        // a major error
        {quads, "cvbnm "},     // the chart calls it wrong; worth as much as its hold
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
    EXPECT_EQ(figures.mistakes, 2);
    EXPECT_EQ(table.game.stats.mistakes, 2);
    EXPECT_EQ(figures.majors, 1);
    EXPECT_EQ(figures.freeMistakes, 1);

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
    EXPECT_EQ(table.text(11, 5, 35), "Hands judged                      3");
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
