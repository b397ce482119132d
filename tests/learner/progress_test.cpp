// The progress from a small record, every figure worked out by hand: two sessions, the
// first running past the midnight that starts a new week, a try-again that is not counted,
// and misses on three lines of the chart.
#include "learner/progress.hpp"

#include <gtest/gtest.h>

#include "learner/progress_text.hpp"
#include "learner/record_fixture.hpp"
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

const Progress& fixture() {
    static const Progress progress = [] {
        LearnerRecord record;
        // The later game's file first: the merge puts the hands in order.
        readRecordFile(record, "b.hands", sessionB, false);
        readRecordFile(record, "a.hands", sessionA, false);
        mergeByTime(record);
        EXPECT_FALSE(record.damaged());
        return progressOf(record.hands);
    }();
    return progress;
}

TEST(Progress, FiguresOverTheRecordPerSessionAndPerWeek) {
    const Progress& progress = fixture();
    EXPECT_EQ(progress.all, (ProgressTotals{7, 2, 3223456}));
    EXPECT_EQ(progress.secondLooks, 1);
    EXPECT_EQ(progress.first, *parseUtcTime("2025-02-28T20:00:00Z"));
    EXPECT_EQ(progress.last, *parseUtcTime("2025-03-03T00:07:00Z"));
    ASSERT_EQ(progress.sessions.size(), 2u);
    EXPECT_EQ(progress.sessions[0], (SessionProgress{"sA", *parseUtcTime("2025-02-28T20:00:00Z"), {4, 1, 1723456}}));
    EXPECT_EQ(progress.sessions[1], (SessionProgress{"sB", *parseUtcTime("2025-03-03T00:05:00Z"), {3, 1, 1500000}}));
    ASSERT_EQ(progress.weeks.size(), 2u);
    EXPECT_EQ(progress.weeks[0], (WeekProgress{"2025-W09", {3, 1, 1623456}}));
    EXPECT_EQ(progress.weeks[1], (WeekProgress{"2025-W10", {4, 1, 1600000}}));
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
        "Fresh, drilled and own-cards hands count; try-agains and replays (1) do not.",
        "",
        "  Hands played                        7",
        "  Without a chart mistake             2  (28.6 %)",
        "  Coins lost against the best play    46.0494 per 100 hands",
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
        "  accuracy    _#  25.0 % to 33.3 %",
        "  coins lost  _#  43.0864 to 50.0000 per 100 hands",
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
        "  3. Line 1: Royal flush, straight flush or full house: keep all five. Four...",
        "     missed 1 of 1 hand, at a cost of 0.000000 coins",
        "     for example 9s 9h 9d 9c Kd (2025-03-03 00:07): you held 9s 9h 9d 9c Kd,",
        "       the chart holds 9s 9h 9d 9c",
    };
    EXPECT_EQ(lines, expected);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
    // Block characters where the terminal shows them.
    const std::vector<std::string> unicode = progressLines(fixture(), "fixture", true);
    EXPECT_EQ(unicode[17], "  accuracy    \u2581\u2588  25.0 % to 33.3 %");
}

TEST(Progress, TheSameFiguresForOtherTools) {
    const std::string expected = R"({
  "format": "dealwise-progress 1",
  "record": "fixture",
  "hands": 7, "withoutChartMistake": 2, "accuracyPercent": 28.57, "coinsLostPer100Hands": 46.0494, "coinsLost": 3.223456,
  "secondLooks": 1,
  "first": "2025-02-28T20:00:00Z",
  "last": "2025-03-03T00:07:00Z",
  "weeks": [
    {"week": "2025-W09", "hands": 3, "withoutChartMistake": 1, "accuracyPercent": 33.33, "coinsLostPer100Hands": 54.1152, "coinsLost": 1.623456},
    {"week": "2025-W10", "hands": 4, "withoutChartMistake": 1, "accuracyPercent": 25.00, "coinsLostPer100Hands": 40.0000, "coinsLost": 1.600000}
  ],
  "sessions": [
    {"session": "sA", "start": "2025-02-28T20:00:00Z", "hands": 4, "withoutChartMistake": 1, "accuracyPercent": 25.00, "coinsLostPer100Hands": 43.0864, "coinsLost": 1.723456},
    {"session": "sB", "start": "2025-03-03T00:05:00Z", "hands": 3, "withoutChartMistake": 1, "accuracyPercent": 33.33, "coinsLostPer100Hands": 50.0000, "coinsLost": 1.500000}
  ],
  "linesMissedMost": [
    {"line": 9, "rule": "A low pair: twos to tens.", "hands": 3, "misses": 2, "coinsLost": 3.000000, "example": {"time": "2025-03-03T00:06:00Z", "session": "sB", "kind": "fresh", "cards": "6d 5c Jh 5d 2s", "hold": "DDDDD", "chart": "DHDHD", "row": 39, "best": "DHDHD", "cost": 1.500000}},
    {"line": 23, "rule": "An ace and one face card: keep both.", "hands": 2, "misses": 2, "coinsLost": 0.223456, "example": {"time": "2025-03-03T00:00:00Z", "session": "sA", "kind": "fresh", "cards": "Ac Kh 8s 4d 2c", "hold": "HDDDD", "chart": "HHDDD", "row": 70, "best": "HHDDD", "cost": 0.100000}},
    {"line": 1, "rule": "Royal flush, straight flush or full house: keep all five. Four of a kind: keep the four. Three of a kind: keep the three. Two pair: keep both pairs.", "hands": 1, "misses": 1, "coinsLost": 0.000000, "example": {"time": "2025-03-03T00:07:00Z", "session": "sB", "kind": "fresh", "cards": "9s 9h 9d 9c Kd", "hold": "HHHHH", "chart": "HHHHD", "row": 4, "best": "HHHHD", "cost": 0.000000}}
  ],
  "warnings": [
    "a \"quoted\" warning\twith a tab"
  ]
}
)";
    EXPECT_EQ(progressJson(fixture(), "fixture", {"a \"quoted\" warning\twith a tab"}), expected);
}

TEST(Progress, AnEmptyRecordSaysSo) {
    const Progress nothing = progressOf({});
    EXPECT_EQ(progressLines(nothing, "/home/me/.local/state/dealwise", false),
              (std::vector<std::string>{"DEALWISE progress, from the record in /home/me/.local/state/dealwise",
                                        "No hand recorded yet. Play with --coach or --drill, and every hand you "
                                        "play is recorded."}));
    EXPECT_EQ(progressJson(nothing, "r", {}), R"({
  "format": "dealwise-progress 1",
  "record": "r",
  "hands": 0, "withoutChartMistake": 0, "coinsLost": 0.000000,
  "secondLooks": 0,
  "weeks": [],
  "sessions": [],
  "linesMissedMost": [],
  "warnings": []
}
)");
}

}  // namespace
}  // namespace dw::test
