#include "ev/game_analysis.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ev/exact_decimal.hpp"
#include "ev/shared_tables.hpp"

namespace dw::test {
namespace {

// The published analysis of this machine under best play, every deal's draws weighted to one
// common denominator.
TEST(GameAnalysis, BestPlayMatchesThePublishedFigures) {
    const GameAnalysis& game = sharedGame();
    EXPECT_EQ(game.deals, 2598960);
    EXPECT_EQ(game.dealClasses, 134459);
    // 2598960 deals times C(47,5) = 1533939 draws times 5. Without the 5 a four-card draw would
    // not scale by a whole number: 1533939 / 178365 is 8.6, but 7669695 / 178365 is 43.
    EXPECT_EQ(game.denominator(), 19933230517200);
    EXPECT_EQ(game.best.paid, 19842315923796);
    EXPECT_EQ(decimalText(game.best.paid, game.denominator(), 12), "0.995439043695");

    const std::array<std::int64_t, payLineCount> published{
        493512264,       2178883296,      47093167764,   229475482596,  219554786160,
        223837565784,    1484003070324,   2576946164148, 4277372890968, 10872274993896,
    };
    for (int line = 0; line < payLineCount; ++line) {
        SCOPED_TRACE(std::string(payLineName(static_cast<PayLine>(line))));
        EXPECT_EQ(game.best.lines[line], published[line]);
        // Holds of equal value could be broken another way; none of them would move a count.
        EXPECT_EQ(game.bestLinesLow[line], published[line]);
        EXPECT_EQ(game.bestLinesHigh[line], published[line]);
    }
}

TEST(GameAnalysis, AnotherPayTableMatchesItsPublishedReturn) {
    struct Case {
        const char* pays;
        const char* bestPercent;  // published, to two decimals
    };
    const Case cases[] = {
        {"800,50,25,8,5,4,3,2,1", "97.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pays);
        std::string error;
        const auto schedule = parsePaySchedule(c.pays, error);
        ASSERT_TRUE(schedule.has_value()) << error;
        const GameAnalysis game = analyseGame(sharedTables(), *schedule);
        EXPECT_EQ(decimalText(game.best.paid * 100, game.denominator(), 2), c.bestPercent);
        EXPECT_LT(game.chart.paid, game.best.paid);
    }
}

// The gambling-math site Wizard of Odds publishes, for many machines, the final hands on each
// pay line under perfect play, over every deal with each deal's draws weighted to one common
// denominator. Each table is one of those, to the last digit.
TEST(GameAnalysis, EveryFamilyMatchesItsPublishedTableOfFinalHands) {
    struct Case {
        const char* machine;
        const char* source;
        const char* total;   // deals x the deck's draw denominator
        const char* returned;  // per coin, as published to six places
        std::vector<std::int64_t> lines;
    };
    const Case cases[] = {
        {"bp85", "wizardofodds.com, video poker strategy, 8/5 Bonus Poker", "19933230517200", "0.991660",
         {495443136, 2129604264, 3903775812, 10509866328, 32688417336, 229516869924, 216873645000, 223676319912,
          1484391167856, 2577523603752, 4290810981444, 10860710822436}},
        // The site's page shows the first five lines; the table is reproduced whole in a public
        // video poker trainer's data, whose sum and return check out.
        {"nsud", "wizardofodds.com, video poker tables, Deuces Wild: \"Not so Ugly Ducks\"", "19933230517200",
         "0.997283",
         {458696304, 3721737204, 38006962464, 61961233656, 102392435976, 1216681289508, 520566943104, 413870908056,
          1142885476800, 5325911611716, 11106773222412}},
        // The 53-card deck: 2,869,685 deals of 8,561,520 weighted draws. As quoted from the site
        // by a public poker library's tables of pay tables.
        {"jp", "Wizard of Odds, Joker Poker, kings or better", "24568865521200", "1.006463",
         {596131848, 2293355592, 2556304788, 14124168708, 210195973152, 385217432424, 382699900596, 407718668724,
          3290682627144, 2724028817400, 3487746690372, 13661005450452}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + ": " + c.source);
        const Machine& machine = machineNamed(c.machine);
        const GameAnalysis& game = sharedGame(machine);
        EXPECT_EQ(std::to_string(game.denominator()), c.total);
        EXPECT_EQ(decimalText(game.best.paid, game.denominator(), 6), c.returned);
        ASSERT_EQ(static_cast<std::size_t>(machine.lineCount), c.lines.size());
        for (int line = 0; line < machine.lineCount; ++line) {
            SCOPED_TRACE(std::string(machine.lines[static_cast<std::size_t>(line)].name));
            EXPECT_EQ(game.best.lines[line], c.lines[static_cast<std::size_t>(line)]);
        }
    }
}

// Full pay deuces wild has holds of equal value with different final hands on over ten
// thousand deals (three to a straight flush against four to an inside straight, four to a
// flush against four to a straight): the published table follows no one rule among them. The
// lines no tie touches match to the last digit; on the others the published count lies
// between the fewest and the most that some breaking of the ties gives.
TEST(GameAnalysis, FullPayDeucesWildMatchesItsPublishedTableAsFarAsTiesAllow) {
    const Machine& machine = machineNamed("fpdw");
    const GameAnalysis& game = sharedGame(machine);
    // wizardofodds.com, video poker tables, Deuces Wild: "Full Pay" Deuces Wild.
    const std::array<std::int64_t, 11> published{
        440202756,     4060462824,   35796957696,    63818309856,   83087969280,     1294427430576,
        423165297240,  334561280724, 1117664265756,  5674784779512, 10901423560980,
    };
    EXPECT_EQ(decimalText(game.best.paid, game.denominator(), 6), "1.007620");
    for (int line = 0; line < machine.lineCount; ++line) {
        SCOPED_TRACE(std::string(machine.lines[static_cast<std::size_t>(line)].name));
        const std::int64_t want = published[static_cast<std::size_t>(line)];
        if (game.bestLinesLow[line] == game.bestLinesHigh[line]) {
            EXPECT_EQ(game.best.lines[line], want);
        } else {
            EXPECT_LE(game.bestLinesLow[line], want);
            EXPECT_GE(game.bestLinesHigh[line], want);
        }
    }
    // The straight flush, flush, straight, three of a kind and nothing are the tied lines.
    int tiedLines = 0;
    for (int line = 0; line < machine.lineCount; ++line) tiedLines += game.bestLinesLow[line] != game.bestLinesHigh[line];
    EXPECT_EQ(tiedLines, 5);
}

// The returns of perfect play as published for every named machine, to the hundredth of a
// per cent (the sources are named with the machines).
TEST(GameAnalysis, EveryNamedMachineReturnsWhatIsPublished) {
    const std::pair<const char*, const char*> published[] = {
        {"job96", "99.54"}, {"job85", "97.30"}, {"tob65", "99.14"},  {"bp85", "99.17"},
        {"bpd96", "99.64"}, {"db107", "100.17"}, {"ddb96", "98.98"}, {"tdb97", "99.58"},
        {"af85", "99.26"},  {"fpdw", "100.76"}, {"nsud", "99.73"},  {"jp", "100.65"},
    };
    ASSERT_EQ(std::size(published), namedMachines().size());
    for (const auto& [name, percent] : published) {
        SCOPED_TRACE(name);
        const GameAnalysis& game = sharedGame(machineNamed(name));
        EXPECT_EQ(scaledDecimalText(game.best.paid, 100, game.denominator(), 2), percent);
        // Every deal once, every draw of it weighted alike: the final hands add up.
        std::int64_t finalHands = 0;
        for (const std::int64_t count : game.best.lines) finalHands += count;
        EXPECT_EQ(finalHands, game.denominator());
    }
}

TEST(GameAnalysis, ChartRowsAccountForEveryDealAndEveryCoinLost) {
    const GameAnalysis& game = sharedGame();
    RowSummary all;
    for (const RowSummary& row : game.rows) {
        EXPECT_LE(row.differing, row.deals);
        EXPECT_GE(row.lost, row.differing);  // each differing deal loses something
        all.deals += row.deals;
        all.differing += row.differing;
        all.lost += row.lost;
    }
    EXPECT_EQ(game.rows[0].deals, 0) << "a deal no chart row decided";
    EXPECT_EQ(all.deals, game.deals);
    EXPECT_EQ(all.lost, game.best.paid - game.chart.paid);
    EXPECT_GT(all.differing, 0);
    // The made hands, which the chart keeps, are exactly the deals of each category.
    const std::pair<int, std::int64_t> madeHands[] = {{1, 4}, {2, 36}, {3, 3744}, {4, 624}, {5, 54912}, {6, 123552}};
    // Rows follow the chart and not the pay order: row 3 is the full house with 13 * 4 * 12 * 6 =
    // 3744 deals, row 4 is four of a kind with 13 * 48 = 624.
    for (const auto& [row, deals] : madeHands) {
        SCOPED_TRACE(row);
        EXPECT_EQ(game.rows[row].deals, deals);
        EXPECT_EQ(game.rows[row].lost, 0);
    }
    // Each deal spreads its full weight over the ten final lines, so the counts add up to the
    // denominator; a draw lost or counted twice would break the sum.
    std::int64_t chartFinalHands = 0;
    for (const std::int64_t count : game.chart.lines) chartFinalHands += count;
    EXPECT_EQ(chartFinalHands, game.denominator());
}

TEST(GameAnalysis, DearestDealsComeFirstAndAreWhatTheirRowsLose) {
    const GameAnalysis& game = sharedGame();
    ASSERT_EQ(game.costliest.size(), 10U);
    for (std::size_t i = 0; i < game.costliest.size(); ++i) {
        const CostlyDeal& deal = game.costliest[i];
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_LE(deal.lost, game.costliest[i - 1].lost);
        }
        EXPECT_NE(deal.chartHeld, deal.bestHeld);
        // lost is for a single deal and weight is the number of deals it stands for, so the
        // product is this class's share of what its row loses and cannot exceed the row's total.
        EXPECT_LE(deal.lost * deal.weight, game.rows[deal.row].lost);
        const auto values = holdValues(countHolds(sharedTables(), deal.cards), game.schedule);
        EXPECT_EQ(values[deal.bestHeld].scaled() - values[deal.chartHeld].scaled(), deal.lost);
    }
}

}  // namespace
}  // namespace dw::test
