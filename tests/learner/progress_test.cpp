// The progress from a small record, every figure worked out by hand: two sessions, the
// first running past the midnight that starts a new week, a try-again that is not counted,
// and misses on three lines of the chart.
#include "learner/progress.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "coach/appraise.hpp"
#include "learner/progress_text.hpp"
#include "learner/record_fixture.hpp"
#include "advisor/chart.hpp"
#include "learner/record_reading.hpp"
#include "text/utc_time.hpp"

namespace dw::test {
namespace {

const std::string header(recordHeader);

// Cost is what the hold is worth less than the best, as the game would have written it;
// the figures only add them up, so round numbers keep the sums easy to check.
const std::vector<std::string> sessionA{
    header,
    handText("2025-02-28T20:00:00Z", "sA", "fresh", "6d 5c Jh 5d 2s", "DHDHD", "DHDHD", 39, "DHDHD", "0.000000"),
    handText("2025-02-28T20:01:00Z", "sA", "fresh", "3d 3c Kh 8s 2h", "DDHDD", "HHDDD", 39, "HHDDD", "1.500000"),
    handText("2025-02-28T20:02:00Z", "sA", "try-again", "3d 3c Kh 8s 2h", "HHDDD", "HHDDD", 39, "HHDDD", "0.000000"),
    handText("2025-03-02T23:59:59Z", "sA", "drill", "Ad Kc 7s 4h 2d", "HDDDD", "HHDDD", 70, "HHDDD", "0.123456"),
    handText("2025-03-03T00:00:00Z", "sA", "fresh", "Ac Kh 8s 4d 2c", "HDDDD", "HHDDD", 70, "HHDDD", "0.100000"),
};
const std::vector<std::string> sessionB{
    header,
    handText("2025-03-03T00:05:00Z", "sB", "own-cards", "Jc Jd 4s 7h 9c", "HHDDD", "HHDDD", 22, "HHDDD", "0.000000"),
    handText("2025-03-03T00:06:00Z", "sB", "fresh", "6d 5c Jh 5d 2s", "DDDDD", "DHDHD", 39, "DHDHD", "1.500000"),
    // The kicker kept beside four of a kind: the chart calls it wrong, it costs nothing.
    handText("2025-03-03T00:07:00Z", "sB", "fresh", "9s 9h 9d 9c Kd", "HHHHH", "HHHHD", 4, "HHHHD", "0.000000"),
};

// The fixture's chart mistakes all have the chart's hold for the best one, so what they cost
// against the chart's hold is what the record says they cost against the best: nothing needs
// valuing again.
HoldCounts noValuing(const DealtCards& cards) {
    ADD_FAILURE() << "valued " << cardsText(cards);
    return {};
}

std::vector<RecordedHand> fixtureHands() {
    // The later game's file first: the figures are those of the order played all the same.
    const ReadFiles read = readFiles({{"b.hands", sessionB, ""}, {"a.hands", sessionA, ""}});
    EXPECT_TRUE(read.report.wholeAndOurs());
    return read.hands;
}

const Progress& fixture() {
    static const Progress progress = progressOf(fixtureHands(), Teaching::Chart, noValuing);
    return progress;
}

TEST(Progress, FiguresOverTheRecordPerSessionAndPerWeek) {
    const Progress& progress = fixture();
    EXPECT_EQ(progress.all, (ProgressTotals{7, 2, 2, 3223456, 3223456}));
    EXPECT_EQ(progress.secondLooks, 1);
    EXPECT_EQ(progress.first, *parseUtcTime("2025-02-28T20:00:00Z"));
    EXPECT_EQ(progress.last, *parseUtcTime("2025-03-03T00:07:00Z"));
    ASSERT_EQ(progress.sessions.size(), 2u);
    EXPECT_EQ(progress.sessions[0], (SessionProgress{"sA", *parseUtcTime("2025-02-28T20:00:00Z"), {4, 1, 1, 1723456, 1723456}}));
    EXPECT_EQ(progress.sessions[1], (SessionProgress{"sB", *parseUtcTime("2025-03-03T00:05:00Z"), {3, 1, 1, 1500000, 1500000}}));
    ASSERT_EQ(progress.weeks.size(), 2u);
    EXPECT_EQ(progress.weeks[0], (WeekProgress{"2025-W09", {3, 1, 1, 1623456, 1623456}}));
    EXPECT_EQ(progress.weeks[1], (WeekProgress{"2025-W10", {4, 1, 1, 1600000, 1600000}}));
}

TEST(Progress, TheLinesMissedMostWithTheirLatestMiss) {
    const Progress& progress = fixture();
    ASSERT_EQ(progress.linesMissedMost.size(), 3u);
    const MissedLine& lowPair = progress.linesMissedMost[0];
    EXPECT_EQ(lowPair.line, 9);
    EXPECT_EQ(lowPair.hands, 3);
    EXPECT_EQ(lowPair.misses, 2);
    EXPECT_EQ(lowPair.lostMicros, 3000000);
    EXPECT_EQ(handLine(lowPair.example), sessionB[2]);
    // As many misses, and cheaper: second.
    const MissedLine& aceAndFace = progress.linesMissedMost[1];
    EXPECT_EQ(aceAndFace.line, 23);
    EXPECT_EQ(aceAndFace.hands, 2);
    EXPECT_EQ(aceAndFace.misses, 2);
    EXPECT_EQ(aceAndFace.lostMicros, 223456);
    EXPECT_EQ(handLine(aceAndFace.example), sessionA[5]);
    EXPECT_EQ(progress.linesMissedMost[2].line, 1);
    EXPECT_EQ(progress.linesMissedMost[2].lostMicros, 0);
}

TEST(Progress, TheTextForAPerson) {
    const std::vector<std::string> lines = progressLines(fixture(), "fixture", false);
    const std::vector<std::string> expected{
        "DEALWISE progress, from the record in fixture",
        "7 hands from 2025-02-28 20:00 to 2025-03-03 00:07 (UTC), in 2 sessions",
        "Counted against the chart's play (--teach chart).",
        "Fresh, drilled and own-cards hands count; try-agains and replays (1) do not,",
        "and reviews of past mistakes (0) are counted apart.",
        "",
        "  Hands played                        7",
        "  Without a mistake                   2  (28.6 %)",
        "  Coins lost against the chart's hold 46.0494 per 100 hands",
        "",
        "By week            hands accuracy                  coins lost per 100 hands",
        "  2025-W09             3   33.3 %  #####...........  54.1152  ################",
        "  2025-W10             4   25.0 %  ####............  40.0000  ############....",
        "",
        "By session         hands accuracy                  coins lost per 100 hands",
        "  2025-02-28 20:00     4   25.0 %  ####............  43.0864  ##############..",
        "  2025-03-03 00:05     3   33.3 %  #####...........  50.0000  ################",
        "",
        "Over the last 2 sessions, oldest first:",
        "  accuracy    _#  first 25.0 % ... last 33.3 %",
        "  coins lost  _#  first 43.0864 ... last 50.0000 per 100 hands",
        "",
        "Chart lines missed most:",
        "  1. Line 9: A low pair: twos to tens.",
        "     missed 2 of 3 hands, at a cost of 3.000000 coins",
        "     for example 6d 5c Jh 5d 2s (2025-03-03 00:06): you held none,",
        "       the chart holds 5c 5d",
        "  2. Line 23: An ace and one face card: keep both.",
        "     missed 2 of 2 hands, at a cost of 0.223456 coins",
        "     for example Ac Kh 8s 4d 2c (2025-03-03 00:00): you held Ac,",
        "       the chart holds Ac Kh",
        "  3. Line 1: Four of a kind: keep the four.",
        "     missed 1 of 1 hand, at a cost of 0.000000 coins",
        "     for example 9s 9h 9d 9c Kd (2025-03-03 00:07): you held 9s 9h 9d 9c Kd,",
        "       the chart holds 9s 9h 9d 9c",
    };
    EXPECT_EQ(lines, expected);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
    // Block characters where the terminal shows them.
    const std::vector<std::string> unicode = progressLines(fixture(), "fixture", true);
    EXPECT_EQ(unicode[19], "  accuracy    \u2581\u2588  first 25.0 % ... last 33.3 %");
}

TEST(Progress, TheSameFiguresForOtherTools) {
    const std::string expected = R"({
  "format": "dealwise-progress 1",
  "record": "fixture",
  "hands": 7, "withoutChartMistake": 2, "accuracyPercent": 28.57, "coinsLostPer100Hands": 46.0494, "coinsLost": 3.223456, "withoutMistake": 2, "lostAgainstTaughtPer100Hands": 46.0494, "lostAgainstTaught": 3.223456,
  "secondLooks": 1,
  "taught": "chart",
  "reviews": 0,
  "reviewsRight": 0,
  "first": "2025-02-28T20:00:00Z",
  "last": "2025-03-03T00:07:00Z",
  "weeks": [
    {"week": "2025-W09", "hands": 3, "withoutChartMistake": 1, "accuracyPercent": 33.33, "coinsLostPer100Hands": 54.1152, "coinsLost": 1.623456, "withoutMistake": 1, "lostAgainstTaughtPer100Hands": 54.1152, "lostAgainstTaught": 1.623456},
    {"week": "2025-W10", "hands": 4, "withoutChartMistake": 1, "accuracyPercent": 25.00, "coinsLostPer100Hands": 40.0000, "coinsLost": 1.600000, "withoutMistake": 1, "lostAgainstTaughtPer100Hands": 40.0000, "lostAgainstTaught": 1.600000}
  ],
  "sessions": [
    {"session": "sA", "start": "2025-02-28T20:00:00Z", "hands": 4, "withoutChartMistake": 1, "accuracyPercent": 25.00, "coinsLostPer100Hands": 43.0864, "coinsLost": 1.723456, "withoutMistake": 1, "lostAgainstTaughtPer100Hands": 43.0864, "lostAgainstTaught": 1.723456},
    {"session": "sB", "start": "2025-03-03T00:05:00Z", "hands": 3, "withoutChartMistake": 1, "accuracyPercent": 33.33, "coinsLostPer100Hands": 50.0000, "coinsLost": 1.500000, "withoutMistake": 1, "lostAgainstTaughtPer100Hands": 50.0000, "lostAgainstTaught": 1.500000}
  ],
  "linesMissedMost": [
    {"line": 9, "rule": "A low pair: twos to tens.", "hands": 3, "misses": 2, "coinsLost": 3.000000, "lostAgainstTaught": 3.000000, "example": {"time": "2025-03-03T00:06:00Z", "session": "sB", "kind": "fresh", "cards": "6d 5c Jh 5d 2s", "hold": "DDDDD", "chart": "DHDHD", "row": 39, "best": "DHDHD", "cost": 1.500000}},
    {"line": 23, "rule": "An ace and one face card: keep both.", "hands": 2, "misses": 2, "coinsLost": 0.223456, "lostAgainstTaught": 0.223456, "example": {"time": "2025-03-03T00:00:00Z", "session": "sA", "kind": "fresh", "cards": "Ac Kh 8s 4d 2c", "hold": "HDDDD", "chart": "HHDDD", "row": 70, "best": "HHDDD", "cost": 0.100000}},
    {"line": 1, "rule": "Royal flush, straight flush or full house: keep all five. Four of a kind: keep the four. Three of a kind: keep the three. Two pair: keep both pairs.", "hands": 1, "misses": 1, "coinsLost": 0.000000, "lostAgainstTaught": 0.000000, "example": {"time": "2025-03-03T00:07:00Z", "session": "sB", "kind": "fresh", "cards": "9s 9h 9d 9c Kd", "hold": "HHHHH", "chart": "HHHHD", "row": 4, "best": "HHHHD", "cost": 0.000000}}
  ],
  "warnings": [
    "a \"quoted\" warning\twith a tab"
  ]
}
)";
    EXPECT_EQ(progressJson(fixture(), "fixture", {"a \"quoted\" warning\twith a tab"}), expected);
}

// Teaching exact play, a hold is wrong when it costs anything against the best, whatever the
// chart said: the kicker beside four of a kind is right, every hold that cost something is not.
TEST(Progress, TeachingExactPlayCountsAgainstTheBest) {
    const Progress progress = progressOf(fixtureHands(), Teaching::Exact, noValuing);
    EXPECT_EQ(progress.teaching, Teaching::Exact);
    EXPECT_EQ(progress.all, (ProgressTotals{7, 3, 2, 3223456, 3223456}));
    ASSERT_EQ(progress.linesMissedMost.size(), 2u);
    EXPECT_EQ(progress.linesMissedMost[0].line, 9);
    EXPECT_EQ(progress.linesMissedMost[1].line, 23);
    const std::vector<std::string> lines = progressLines(progress, "fixture", false);
    EXPECT_EQ(lines[2], "Counted against the best play (--teach exact).");
    EXPECT_EQ(lines[7], "  Without a mistake                   3  (42.9 %)");
    EXPECT_EQ(lines[8], "  Coins lost against the best play    46.0494 per 100 hands");
}

// Where the best hold is not the chart's, what a chart mistake cost against the chart's hold
// is worked out again from the cards; a hold worth more than the chart's cost nothing.
TEST(Progress, TeachingTheChartAMistakeIsWeighedAgainstTheChartsHold) {
    const char* cards = "2c Qc Kc As Js";
    const DealAppraisal deal = appraise(cards);
    const auto recorded = [&](const char* time, const char* kind, const char* hold) {
        const std::int64_t cost = microCoinsOf(deal.best.worth - deal.worthOf(heldOf(hold)).worth);
        return handText(time, "s", kind, cards, hold, "DHHDD", 52, "DHHHH", microCoinsText(cost));
    };
    const ReadFiles read = readFiles({{"r.hands",
                                       {header, recorded("2025-03-01T10:00:00Z", "fresh", "DDDDD"),
                                        recorded("2025-03-01T10:01:00Z", "fresh", "DHHHH"),
                                        recorded("2025-03-01T10:02:00Z", "fresh", "DHHDD"),
                                        recorded("2025-03-01T10:03:00Z", "review", "DDDDD"),
                                        recorded("2025-03-01T10:04:00Z", "review", "DHHDD")},
                                       ""}});
    ASSERT_TRUE(read.report.wholeAndOurs());
    int valued = 0;
    const HoldCounter count = [&valued](const DealtCards& dealt) {
        ++valued;
        return countHolds(coachTables(), dealt);
    };
    const Progress chart = progressOf(read.hands, Teaching::Chart, count);
    const std::int64_t thrownAway = microCoinsOf(deal.chart.worth - deal.worthOf(heldOf("DDDDD")).worth);
    EXPECT_EQ(chart.all.hands, 3);
    EXPECT_EQ(chart.all.right, 1);
    EXPECT_EQ(chart.all.lostMicros, thrownAway);
    EXPECT_EQ(valued, 2);  // the two chart mistakes among the hands counted
    // Reviews are counted apart, right or wrong by what is taught.
    EXPECT_EQ(chart.reviews, 2);
    EXPECT_EQ(chart.reviewsRight, 1);
    const Progress exact = progressOf(read.hands, Teaching::Exact, noValuing);
    EXPECT_EQ(exact.all.right, 1);
    EXPECT_EQ(exact.all.lostMicros, microCoinsOf(deal.best.worth - deal.worthOf(heldOf("DDDDD")).worth) +
                                        microCoinsOf(deal.chartGivesUp()));
    EXPECT_EQ(exact.reviewsRight, 0);
    const std::vector<std::string> lines = progressLines(chart, "r", false);
    EXPECT_EQ(lines[9], "  Reviews of past mistakes            2, 1 right");
}

TEST(Progress, AnEmptyRecordSaysSo) {
    const Progress nothing = progressOf({}, Teaching::Chart, noValuing);
    EXPECT_EQ(progressLines(nothing, "/home/me/.local/state/dealwise", false),
              (std::vector<std::string>{"DEALWISE progress, from the record in /home/me/.local/state/dealwise",
                                        "No hand recorded yet. Play with --coach or --drill, and every hand you "
                                        "play is recorded."}));
    EXPECT_EQ(progressJson(nothing, "r", {}), R"({
  "format": "dealwise-progress 1",
  "record": "r",
  "hands": 0, "withoutChartMistake": 0, "coinsLost": 0.000000, "withoutMistake": 0, "lostAgainstTaught": 0.000000,
  "secondLooks": 0,
  "taught": "chart",
  "reviews": 0,
  "reviewsRight": 0,
  "weeks": [],
  "sessions": [],
  "linesMissedMost": [],
  "warnings": []
}
)");
}

// The figures as they were first worked out, with the hands put in the order played: a
// stable sort by time, then one pass. The builder must give the same whatever order the
// hands come in, holding no hand.
Progress progressInTheOrderPlayed(std::vector<RecordedHand> hands, Teaching teaching) {
    std::stable_sort(hands.begin(), hands.end(),
                     [](const RecordedHand& a, const RecordedHand& b) { return a.time < b.time; });
    Progress progress;
    progress.teaching = teaching;
    std::map<std::string, std::size_t> sessionAt;
    std::vector<MissedLine> lines(chartLineCount + 1);
    for (const RecordedHand& hand : hands) {
        // These hands all have the chart's hold for the best: a cost against the one is one
        // against the other.
        const bool wrong = teaching == Teaching::Exact ? hand.costMicros > 0 : hand.chartMistake;
        if (hand.kind == HandKind::Review) {
            ++progress.reviews;
            progress.reviewsRight += wrong ? 0 : 1;
            continue;
        }
        if (!isFirstPlay(hand.kind)) {
            ++progress.secondLooks;
            continue;
        }
        const CountedHand counted{wrong, hand.chartMistake, wrong ? hand.costMicros : 0, hand.costMicros};
        if (progress.all.hands == 0) progress.first = hand.time;
        progress.last = hand.time;
        progress.all.add(counted);
        const auto [at, added] = sessionAt.try_emplace(hand.session, progress.sessions.size());
        if (added) progress.sessions.push_back({hand.session, hand.time, {}});
        progress.sessions[at->second].totals.add(counted);
        const std::string week = isoWeekText(hand.time);
        if (progress.weeks.empty() || progress.weeks.back().week != week) progress.weeks.push_back({week, {}});
        progress.weeks.back().totals.add(counted);
        MissedLine& line = lines[static_cast<std::size_t>(hand.chartLine())];
        line.line = hand.chartLine();
        ++line.hands;
        if (wrong) {
            ++line.misses;
            line.lostMicros += counted.lostMicros;
            line.againstBestMicros += counted.againstBestMicros;
            line.example = hand;
        }
    }
    for (const MissedLine& line : lines) {
        if (line.misses > 0) progress.linesMissedMost.push_back(line);
    }
    std::stable_sort(progress.linesMissedMost.begin(), progress.linesMissedMost.end(),
                     [](const MissedLine& a, const MissedLine& b) {
                         return a.misses != b.misses ? a.misses > b.misses : a.lostMicros > b.lostMicros;
                     });
    if (progress.linesMissedMost.size() > static_cast<std::size_t>(progressLinesShown)) {
        progress.linesMissedMost.resize(progressLinesShown);
    }
    return progress;
}

TEST(Progress, HandsInAnyOrderGiveTheFiguresOfTheOrderPlayed) {
    std::mt19937_64 random(2025);
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        const std::vector<RecordedHand> hands = randomHands(random, 1 + static_cast<int>(random() % 120));
        for (const Teaching teaching : {Teaching::Chart, Teaching::Exact}) {
            ASSERT_EQ(progressOf(hands, teaching, noValuing), progressInTheOrderPlayed(hands, teaching));
        }
    }
}

__extension__ typedef __int128 Wide;  // for the exact products the code must do without

// A record may hold any number of hands, each costing up to the jackpot: the losses per 100
// hands are exact, where the products of the sums and 100 would leave 64 bits.
TEST(Progress, LossesPer100HandsAreExactWhateverTheSums) {
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 10000; ++trial) {
        ProgressTotals totals;
        totals.hands = 1 + static_cast<int>(random() % 2147483647);
        totals.lostMicros = static_cast<std::int64_t>(random() % (static_cast<std::uint64_t>(totals.hands) * 4000000000 + 1));
        const Wide exact = static_cast<Wide>(totals.lostMicros) * 100 / totals.hands;
        ASSERT_EQ(totals.lostPer100Micros(), static_cast<std::int64_t>(exact)) << totals.hands << " " << totals.lostMicros;
    }

    // Thirty million hands, each thrown away as dearly as a hand can be.
    ProgressTotals dearest{30000000, 0, 0, std::int64_t{30000000} * 4000000000, std::int64_t{30000000} * 4000000000};
    Progress progress;
    progress.all = dearest;
    progress.first = progress.last = *parseUtcTime("2025-03-03T00:00:00Z");
    progress.sessions.push_back({"s", progress.first, dearest});
    progress.weeks.push_back({"2025-W10", dearest});
    const std::vector<std::string> lines = progressLines(progress, "r", false);
    EXPECT_EQ(lines[8], "  Coins lost against the chart's hold 400000.0000 per 100 hands");
    EXPECT_NE(progressJson(progress, "r", {}).find("\"coinsLostPer100Hands\": 400000.0000, \"coinsLost\": 120000000000.000000"),
              std::string::npos);
}

// The place comes from the environment; shown to a person, it cannot drive the terminal.
TEST(Progress, ThePlaceIsShownEscaped) {
    EXPECT_EQ(progressLines(progressOf({}, Teaching::Chart, noValuing), "/home/\x1b]0;PWNED\x07me", false)[0],
              "DEALWISE progress, from the record in /home/\\x1b]0;PWNED\\x07me");
}

}  // namespace
}  // namespace dw::test
