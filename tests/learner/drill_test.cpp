// The drill's deals: every deal sorted under the chart line that decides it, as the exact
// analysis counts them; each line's deals drawn fairly (every deal, suit and shown order as
// likely); two hands in three from the drill's lines; the lines chosen from the learner's
// latest misses, or from the analysis while the player has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "coach/chart_lines.hpp"
#include "ev/chart_hold.hpp"
#include "ev/shared_tables.hpp"
#include "learner/drill_deck.hpp"
#include "learner/drill_plan.hpp"
#include "learner/drill_text.hpp"
#include "learner/line_deals.hpp"
#include "platform/random_generator.hpp"

namespace dw::test {
namespace {

const LineDeals& sharedDeals() {
    static const LineDeals deals = LineDeals::build();
    return deals;
}

RandomSource seeded(RandomGenerator& generator) {
    return [&generator] { return generator.next(); };
}

int lineOf(const DealtCards& cards) { return chartLineOfRow(chartHold(cards).row); }

// Pearson's statistic of counts against expected counts.
double chiSquare(const std::vector<double>& counts, const std::vector<double>& expected) {
    double sum = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) sum += (counts[i] - expected[i]) * (counts[i] - expected[i]) / expected[i];
    return sum;
}

// Far out in the tail for `freedom` degrees of freedom (about five standard deviations, and
// at least 20): a fair draw stays under it with all but negligible chance, while a draw that
// favours some cells by a few percent over thousands of draws lands far above it.
double farTail(int freedom) { return std::max(20.0, freedom + 5 * std::sqrt(2.0 * freedom)); }

// A deal's class: the values each suit holds, whichever suit holds them.
using ClassKey = std::array<int, 4>;
ClassKey classKey(const DealtCards& cards) {
    ClassKey masks{};
    for (const Card card : cards) masks[static_cast<std::size_t>(cardSuit(card) - 1)] |= 1 << cardValue(card);
    std::sort(masks.begin(), masks.end());
    return masks;
}

TEST(DrillDeals, EveryDealIsUnderTheLineTheExactAnalysisCountsItIn) {
    const GameAnalysis& game = sharedGame();
    std::int64_t total = 0;
    for (int line = 1; line <= chartLineCount; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        std::int64_t byRows = 0;
        for (int row = 1; row <= chartRowCount; ++row) {
            if (chartLineOfRow(row) == line) byRows += game.rows[static_cast<std::size_t>(row)].deals;
        }
        EXPECT_EQ(sharedDeals().dealsOf(line), byRows);
        EXPECT_GT(sharedDeals().dealsOf(line), 0);
        total += sharedDeals().dealsOf(line);
    }
    EXPECT_EQ(total, 2598960);
}

// What makes a class a fair stand-in for its deals: the chart decides every deal of it by
// the same line whatever the suits are called and whatever order the cards are shown in.
TEST(DrillDeals, TheChartsLineDependsNeitherOnTheSuitsNamesNorOnTheShownOrder) {
    RandomGenerator generator(3.0);
    const RandomSource random = seeded(generator);
    for (int line = 1; line <= chartLineCount; ++line) {
        for (const DealClass& deal : sharedDeals().classesOf(line)) {
            // One draw from the class's deals, as the drill makes it: renamed and reordered.
            std::array<int, 4> renaming{0, 1, 2, 3};
            for (int i = 3; i > 0; --i) std::swap(renaming[i], renaming[static_cast<std::size_t>(random() * (i + 1))]);
            DealtCards cards{};
            for (int i = 0; i < 5; ++i) {
                cards[i] = makeCard(renaming[static_cast<std::size_t>(cardSuit(deal.cards[i]) - 1)] + 1,
                                    cardValue(deal.cards[i]));
            }
            for (int i = 4; i > 0; --i) std::swap(cards[i], cards[static_cast<std::size_t>(random() * (i + 1))]);
            ASSERT_EQ(lineOf(deal.cards), line);
            ASSERT_EQ(lineOf(cards), line) << "class of " << deal.cards[0] << " " << deal.cards[1] << " "
                                           << deal.cards[2] << " " << deal.cards[3] << " " << deal.cards[4];
        }
    }
}

// Line 2, four to a royal flush breaking up a made hand, decides only 936 deals: forty draws
// of each on average show every one of them, equally often, in every shown order.
TEST(DrillDeals, ARareLinesDealsComeEquallyOftenAndEveryOneOfThem) {
    const int line = 2;
    const std::int64_t deals = sharedDeals().dealsOf(line);
    ASSERT_EQ(deals, 936);
    const int perDeal = 40;
    RandomGenerator generator(11.0);
    std::map<DealtCards, double> counts;
    std::vector<double> lowestAt(5, 0);
    for (int i = 0; i < perDeal * deals; ++i) {
        const DealtCards cards = sharedDeals().draw(line, seeded(generator));
        ASSERT_EQ(lineOf(cards), line);
        std::set<Card> distinct(cards.begin(), cards.end());
        ASSERT_EQ(distinct.size(), 5u);
        lowestAt[static_cast<std::size_t>(std::min_element(cards.begin(), cards.end()) - cards.begin())] += 1;
        DealtCards sorted = cards;
        std::sort(sorted.begin(), sorted.end());
        counts[sorted] += 1;
    }
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(deals)) << "some deals of the line never came";
    std::vector<double> observed;
    for (const auto& [deal, count] : counts) observed.push_back(count);
    EXPECT_LT(chiSquare(observed, std::vector<double>(observed.size(), perDeal)), farTail(static_cast<int>(deals) - 1));
    EXPECT_LT(chiSquare(lowestAt, std::vector<double>(5, perDeal * deals / 5.0)), farTail(4));
}

// On the commonest line, with 37,404 classes: the classes, taken in forty runs of their
// fixed order, come as often as the deals they stand for, and the first card shown is of
// any suit as often.
TEST(DrillDeals, ACommonLinesClassesComeInProportionToTheirDeals) {
    const int line = 9;
    const std::vector<DealClass>& classes = sharedDeals().classesOf(line);
    const std::size_t runs = 40;
    std::map<ClassKey, std::size_t> runOf;
    std::vector<double> dealsOfRun(runs, 0);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const std::size_t run = i * runs / classes.size();
        runOf[classKey(classes[i].cards)] = run;
        dealsOfRun[run] += classes[i].weight;
    }
    ASSERT_EQ(runOf.size(), classes.size());
    const int draws = 100000;
    RandomGenerator generator(5.0);
    std::vector<double> drawnOfRun(runs, 0), firstSuit(4, 0);
    for (int i = 0; i < draws; ++i) {
        const DealtCards cards = sharedDeals().draw(line, seeded(generator));
        ASSERT_EQ(lineOf(cards), line);
        const auto found = runOf.find(classKey(cards));
        ASSERT_NE(found, runOf.end());
        drawnOfRun[found->second] += 1;
        firstSuit[static_cast<std::size_t>(cardSuit(cards[0]) - 1)] += 1;
    }
    std::vector<double> expected;
    for (const double deals : dealsOfRun) expected.push_back(draws * deals / static_cast<double>(sharedDeals().dealsOf(line)));
    EXPECT_LT(chiSquare(drawnOfRun, expected), farTail(static_cast<int>(runs) - 1));
    EXPECT_LT(chiSquare(firstSuit, std::vector<double>(4, draws / 4.0)), farTail(3));
}

TEST(DrillPlan, TwoHandsInThreeComeFromTheLinesEachAsOften) {
    const std::vector<int> lines{20, 22, 23};
    RandomGenerator generator(7.0);
    const int draws = 30000;
    std::map<int, double> counts;
    for (int i = 0; i < draws; ++i) counts[chooseDrillLine(lines, seeded(generator))] += 1;
    ASSERT_EQ(counts.size(), 4u);
    const std::vector<double> observed{counts[0], counts[20], counts[22], counts[23]};
    const std::vector<double> expected{draws / 3.0, draws * 2 / 9.0, draws * 2 / 9.0, draws * 2 / 9.0};
    EXPECT_LT(chiSquare(observed, expected), farTail(3));
    // With no line to drill, every hand is dealt at random.
    EXPECT_EQ(chooseDrillLine({}, seeded(generator)), 0);
}

RecordedHand playOn(int row, bool mistake, std::int64_t costMicros, HandKind kind = HandKind::Fresh) {
    RecordedHand hand;
    hand.chartRow = row;
    hand.kind = kind;
    hand.chartMistake = mistake;
    hand.costMicros = costMicros;
    return hand;
}

TEST(DrillPlan, TheWeakLinesAreWhereTheLatestMissesCostMost) {
    const std::vector<int> general{23, 22, 20, 2};
    struct Case {
        std::string what;
        std::vector<RecordedHand> hands;
        std::vector<int> lines;
    };
    // Rows 39 (line 9, a low pair), 70 (line 23, an ace and a face), 22 (line 5, a high pair).
    std::vector<RecordedHand> missThenTenRight{playOn(39, true, 50000)};
    for (int i = 0; i < recentHandsWeighed; ++i) missThenTenRight.push_back(playOn(39, false, 0));
    std::vector<RecordedHand> missThenNineRight(missThenTenRight.begin(), missThenTenRight.end() - 1);
    const Case cases[] = {
        {"no record yet", {}, general},
        {"nothing but right plays", {playOn(39, false, 0), playOn(70, false, 0)}, general},
        {"a miss that cost nothing", {playOn(1, true, 0)}, general},
        {"the dearer miss first", {playOn(39, true, 50000), playOn(70, true, 90000)}, {23, 9}},
        {"a line's misses add up", {playOn(39, true, 50000), playOn(39, true, 50000), playOn(70, true, 90000)}, {9, 23}},
        {"no more than three", {playOn(39, true, 4), playOn(70, true, 3), playOn(22, true, 2), playOn(1, true, 1)},
         {9, 23, 5}},
        {"try-agains and replays are second looks",
         {playOn(39, true, 50000, HandKind::TryAgain), playOn(70, true, 50000, HandKind::Replay)}, general},
        {"own cards and drilled hands count", {playOn(39, true, 5, HandKind::OwnCards), playOn(70, true, 6, HandKind::Drill)},
         {23, 9}},
        {"ten right plays in a row end a weakness", missThenTenRight, general},
        {"nine do not", missThenNineRight, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LearnerTally tally;
        for (const RecordedHand& hand : c.hands) tally.add(hand);
        EXPECT_EQ(drillLines(tally, general), c.lines);
    }
}

TEST(DrillPlan, TheRowBesideADrilledHandSaysHowTheLearnerHasDoneOnItsLine) {
    LearnerTally tally;
    EXPECT_EQ(drillRowText(9, tally.lines[9]), "DRILL  chart line 9: your first hand of it");
    tally.add(playOn(39, true, 5));
    EXPECT_EQ(drillRowText(9, tally.lines[9]), "DRILL  chart line 9: right 0 of 1 time so far");
    tally.add(playOn(39, false, 0));
    tally.add(playOn(39, false, 0, HandKind::TryAgain));
    EXPECT_EQ(drillRowText(9, tally.lines[9]), "DRILL  chart line 9: right 1 of 2 times so far");
    EXPECT_EQ(drillRowText(0, tally.lines[0]), "DRILL  this hand is dealt at random");
    // Once judged, the row gives the line's words that decided the deal too; where the whole
    // would not fit its row, the words come first.
    EXPECT_EQ(judgedDrillRowText(9, tally.lines[9], 39), "DRILL  line 9, right 1 of 2: A low pair: twos to tens.");
    EXPECT_EQ(judgedDrillRowText(6, tally.lines[6], 23),
              "DRILL  line 6: Three to a royal flush, such as J Q K or 10 J Q of one suit.");
    EXPECT_EQ(judgedDrillRowText(13, tally.lines[13], 49), chartRowClause(49));
    EXPECT_EQ(judgedDrillRowText(17, tally.lines[17], 59), chartRowClause(59));
    EXPECT_EQ(judgedDrillRowText(0, tally.lines[0], 39), "DRILL  this hand is dealt at random");
    for (int row = 1; row <= chartRowCount; ++row) {
        EXPECT_LE(judgedDrillRowText(chartLineOfRow(row), tally.lines[9], row).size(), drillRowWidth) << row;
    }
}

// Teaching exact play a miss is any hold worth less than the best, the chart's own included;
// a chart mistake that costs nothing is right.
TEST(DrillPlan, TeachingExactPlayTheTallyCountsHoldsWorthLessThanTheBest) {
    LearnerTally chart, exact;
    exact.teaching = Teaching::Exact;
    for (LearnerTally* tally : {&chart, &exact}) {
        tally->add(playOn(52, false, 151403));  // the chart's hold, worth less than the best
        tally->add(playOn(4, true, 0));         // the kicker kept: as good as the chart's hold
    }
    EXPECT_EQ(chart.lines[14].right, 1);
    EXPECT_EQ(chart.lines[1].right, 0);
    EXPECT_EQ(weakLines(chart), (std::vector<int>{}));
    EXPECT_EQ(exact.lines[14].right, 0);
    EXPECT_EQ(exact.lines[1].right, 1);
    EXPECT_EQ(weakLines(exact), (std::vector<int>{14}));
}

TEST(DrillPlan, TheGeneralLinesAreTheClosestCallsTheChartsDearestLineAndTheRarest) {
    LineDifficulties difficulties{};
    for (int line = 1; line <= chartLineCount; ++line) difficulties[static_cast<std::size_t>(line)] = {1000, 0, 0};
    difficulties[4] = {1000, 300, 0};    // 30 % close calls
    difficulties[7] = {100, 40, 0};      // 40 %: the closest, though few deals
    difficulties[12] = {2000, 500, 0};   // 25 %
    difficulties[15] = {1000, 0, 9000};  // the chart gives up 9 a deal
    difficulties[16] = {3000, 0, 9000};  // 3 a deal
    difficulties[20] = {50, 0, 0};       // the rarest
    EXPECT_EQ(generalDrillLines(difficulties, Teaching::Exact), (std::vector<int>{7, 4, 15, 20}));
    // Teaching the chart, following it where it gives up value is right: no line is drilled
    // for that.
    EXPECT_EQ(generalDrillLines(difficulties, Teaching::Chart), (std::vector<int>{7, 4, 20}));
    // A line already picked is not picked twice: the next one of the kind is.
    difficulties[7] = {100, 40, 90000};
    EXPECT_EQ(generalDrillLines(difficulties, Teaching::Exact), (std::vector<int>{7, 4, 15, 20}));
    difficulties[20] = {50, 45, 0};
    // The rarest, 20, is now the closest call, so the rarest left is the first of 1000 deals.
    EXPECT_EQ(generalDrillLines(difficulties, Teaching::Exact), (std::vector<int>{20, 7, 15, 1}));
    EXPECT_EQ(generalDrillLines(difficulties, Teaching::Chart), (std::vector<int>{20, 7, 1}));
}

// dealwise --drill 9,14: every hand from the lines named, each as often.
TEST(DrillPlan, NamedLinesAreDrilledAloneAndEachAsOften) {
    const std::vector<int> lines{9, 14};
    RandomGenerator generator(11.0);
    const int draws = 20000;
    std::map<int, double> counts;
    for (int i = 0; i < draws; ++i) counts[chooseNamedLine(lines, seeded(generator))] += 1;
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_LT(chiSquare({counts[9], counts[14]}, {draws / 2.0, draws / 2.0}), farTail(1));
    EXPECT_EQ(chooseNamedLine({}, seeded(generator)), 0);

    struct Case {
        const char* text;
        std::vector<int> lines;  // empty when refused
        const char* error;
    };
    const Case cases[] = {
        {"9", {9}, ""},
        {"9,14", {9, 14}, ""},
        {"26, 1", {26, 1}, ""},
        {"0", {}, "the lines of the chart are numbered 1 to 26: \"0\""},
        {"27", {}, "the lines of the chart are numbered 1 to 26: \"27\""},
        {"9,,14", {}, "the lines of the chart are numbered 1 to 26: \"\""},
        {"nine", {}, "the lines of the chart are numbered 1 to 26: \"nine\""},
        {"", {}, "the lines of the chart are numbered 1 to 26: \"\""},
        {"9,9", {}, "line 9 is named twice"},
        {"+9", {}, "the lines of the chart are numbered 1 to 26: \"+9\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const std::optional<std::vector<int>> parsed = parseDrillLines(c.text, error);
        EXPECT_EQ(parsed.value_or(std::vector<int>{}), c.lines);
        EXPECT_EQ(error, c.error);
    }
}

TEST(DrillDeck, ItsFiguresAreTheExactAnalysisOfTheChart) {
    static const ValueEngine engine;
    DrillDeck deck(engine);
    deck.waitUntilReady();
    ASSERT_TRUE(deck.ready());
    const GameAnalysis& game = sharedGame();
    std::int64_t chartGivesUp = 0, analysisLost = 0;
    for (int line = 1; line <= chartLineCount; ++line) {
        const LineDifficulty& difficulty = deck.difficulties()[static_cast<std::size_t>(line)];
        EXPECT_EQ(difficulty.deals, sharedDeals().dealsOf(line));
        EXPECT_LE(difficulty.closeCalls, difficulty.deals);
        chartGivesUp += difficulty.chartGivesUp;
    }
    for (int row = 1; row <= chartRowCount; ++row) analysisLost += game.rows[static_cast<std::size_t>(row)].lost;
    EXPECT_EQ(chartGivesUp, analysisLost);
    EXPECT_EQ(deck.generalLines(), generalDrillLines(deck.difficulties(), Teaching::Chart));
    EXPECT_EQ(deck.generalLines().size(), 3u);
}

}  // namespace
}  // namespace dw::test
