// The record's line format: what a hand line says, field by field, that every hand comes
// back from its line as it went in, and that a line changed in any field is no hand.
#include "learner/record_format.hpp"

#include <gtest/gtest.h>

#include "coach/appraise.hpp"
#include "coach/chart_lines.hpp"
#include "ev/report_text.hpp"
#include "text/utc_time.hpp"

namespace dw::test {
namespace {

RecordedHand handOf(std::string_view cards, std::string_view hold, HandKind kind, std::int64_t costMicros) {
    const DealAppraisal deal = appraise(cards);
    RecordedHand hand;
    hand.time = *parseUtcTime("2025-03-01T14:22:33Z");
    hand.session = "20250301T142201Z-12345";
    hand.kind = kind;
    hand.cards = deal.cards;
    hand.held = heldOf(hold);
    hand.chartMistake = hand.held != deal.chart.held;
    hand.chartHeld = deal.chart.held;
    hand.chartRow = deal.chartRow;
    hand.bestHeld = deal.best.held;
    hand.costMicros = costMicros;
    return hand;
}

TEST(RecordFormat, AHandLineHoldsItsFieldsInTheDocumentedOrder) {
    const RecordedHand hand = handOf("6d 5c Jh 5d 2s", "DDDDD", HandKind::Fresh, 1234567);
    EXPECT_EQ(handLine(hand),
              "2025-03-01T14:22:33Z\t20250301T142201Z-12345\tfresh\t6d 5c Jh 5d 2s\tDDDDD\twrong\tDHDHD\t"
              "39\t9\tDHDHD\t1.234567");
    EXPECT_EQ(recordHeader, "dealwise-record 1");
    // A past mistake dealt again by --review: the same fields, the kind "review".
    EXPECT_TRUE(handLine(handOf("6d 5c Jh 5d 2s", "DDDDD", HandKind::Review, 1234567))
                    .starts_with("2025-03-01T14:22:33Z\t20250301T142201Z-12345\treview\t"));
}

TEST(RecordFormat, EveryHandComesBackFromItsLine) {
    const RecordedHand hands[] = {
        handOf("6d 5c Jh 5d 2s", "DHDHD", HandKind::Fresh, 0),
        handOf("9s 9h 9d 9c Kd", "HHHHH", HandKind::TryAgain, 0),
        handOf("2c Qc Kc As Js", "DHHHH", HandKind::Replay, 0),
        handOf("Kc Qd Js Th 3c", "HHHDD", HandKind::OwnCards, 7),
        handOf("Ac Kc Qc Jc Tc", "DDDDD", HandKind::Drill, 3998750000),
        handOf("Ah 2d 7s 8c 9h", "HDDDD", HandKind::Fresh, 999999),
        handOf("Jc Jd 4s 7h 9c", "DDDDD", HandKind::Review, 1234567),
    };
    for (const RecordedHand& hand : hands) {
        const std::string line = handLine(hand);
        SCOPED_TRACE(line);
        const ParsedHand parsed = parseHandLine(line);
        ASSERT_TRUE(parsed.hand.has_value()) << parsed.error;
        EXPECT_EQ(*parsed.hand, hand);
        EXPECT_EQ(handLine(*parsed.hand), line);
    }
}

TEST(RecordFormat, AJudgedHandIsRecordedWithItsCostInMillionthsOfACoin) {
    const DealAppraisal deal = appraise("6d 5c Jh 5d 2s");
    const PlayAppraisal play = appraisePlay(deal, heldNone, true);
    const RecordedHand hand = recordedHand(play, 1709553600, "s", HandKind::Fresh);
    EXPECT_EQ(hand.cards, deal.cards);
    EXPECT_EQ(hand.held, heldNone);
    EXPECT_TRUE(hand.chartMistake);
    EXPECT_EQ(hand.chartHeld, heldOf("DHDHD"));
    EXPECT_EQ(hand.chartRow, deal.chartRow);
    EXPECT_EQ(hand.chartLine(), 9);
    EXPECT_EQ(hand.bestHeld, deal.best.held);
    // The same six places as the analyzer prints for the five coins bet.
    EXPECT_EQ(microCoinsText(hand.costMicros), fiveCoinText(play.costAgainstBest()));
    EXPECT_GT(hand.costMicros, 0);
    EXPECT_EQ(microCoinsText(0), "0.000000");
    EXPECT_EQ(microCoinsText(4000000000), "4000.000000");
    EXPECT_EQ(microCoinsText(5), "0.000005");
}

// The rounding to millionths, against what the 128-bit arithmetic before it gave, and against
// the analyzer's own six places, which are reached by another road (long division).
TEST(RecordFormat, CostsRoundToMillionthsAsTheAnalyzerPrintsThem) {
    struct Case {
        std::int64_t perCoin;
        std::int64_t micros;
    };
    const Case cases[] = {
        {0LL, 0LL},
        {1LL, 1LL},
        {2LL, 1LL},
        {3834847LL, 2500000LL},
        {3834848LL, 2500000LL},
        {7669695LL, 5000000LL},
        {7669696LL, 5000001LL},
        {1533939LL, 1000000LL},
        {6135756000LL, 4000000000LL},  // a royal flush's 800 coins a coin
        {767969500000LL, 500651916406LL},
        {767969499999LL, 500651916405LL},
        {123456789012LL, 80483506197LL},
        {9223372036854775807LL, 6012867550049106129LL},
        {9223372036847106112LL, 6012867550044106129LL},
        {1000000000000000000LL, 651916406063083343LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perCoin);
        EXPECT_EQ(microCoinsOf(c.perCoin), c.micros);
    }
    for (std::int64_t perCoin = 0; perCoin < 40000000; perCoin += 9973) {
        ASSERT_EQ(microCoinsText(microCoinsOf(perCoin)), fiveCoinText(perCoin)) << perCoin;
    }
}

TEST(RecordFormat, ALineChangedInAnyFieldIsNoHand) {
    const std::string good = handLine(handOf("6d 5c Jh 5d 2s", "DDDDD", HandKind::Fresh, 1234567));
    ASSERT_TRUE(parseHandLine(good).hand);
    const auto replaced = [&good](std::string_view from, std::string_view to) {
        std::string line = good;
        const std::size_t at = line.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return line.replace(at, from.size(), to);
    };
    const std::pair<std::string, std::string> lines[] = {
        {"an empty line", ""},
        {"a field missing", good.substr(0, good.rfind('\t'))},
        {"a field too many", good + "\textra"},
        {"blanks for tabs", replaced("\tfresh\t", " fresh ")},
        {"a carriage return left by a DOS editor", good + "\r"},
        {"no such day", replaced("2025-03-01", "2025-02-29")},
        {"local time", replaced("14:22:33Z", "14:22:33")},
        {"a session with a blank", replaced("20250301T142201Z-12345", "my session")},
        {"an empty session", replaced("20250301T142201Z-12345", "")},
        {"an unknown kind", replaced("fresh", "bonus")},
        {"four cards", replaced("6d 5c Jh 5d 2s", "6d 5c Jh 5d")},
        {"a card twice", replaced("6d 5c Jh 5d 2s", "6d 5c Jh 5d 6d")},
        {"a card of no deck", replaced("6d 5c Jh 5d 2s", "6d 5c Jh 5d 1s")},
        {"a hold in small letters", replaced("\tDDDDD\t", "\tddddd\t")},
        {"a hold of four letters", replaced("\tDDDDD\t", "\tDDDD\t")},
        {"a verdict of another word", replaced("\twrong\t", "\tWRONG\t")},
        {"row 0", replaced("\t39\t", "\t0\t")},
        {"row 74", replaced("\t39\t", "\t74\t")},
        {"a row with a leading zero", replaced("\t39\t", "\t039\t")},
        {"a line that is not the row's", replaced("\t39\t9\t", "\t39\t8\t")},
        {"a cost of five places", replaced("1.234567", "1.23456")},
        {"a negative cost", replaced("1.234567", "-1.234567")},
        {"a cost without its whole part", replaced("1.234567", ".234567")},
        // No hold is worth more than the jackpot of the five coins bet, 4000 coins.
        {"a cost above what a hand can cost", replaced("1.234567", "4000.000001")},
        {"a cost of nine whole digits", replaced("1.234567", "999999999.999999")},
    };
    for (const auto& [what, line] : lines) {
        SCOPED_TRACE(what);
        const ParsedHand parsed = parseHandLine(line);
        EXPECT_FALSE(parsed.hand.has_value());
        EXPECT_FALSE(parsed.error.empty());
    }
}

// The dearest hold there can be: a royal flush dealt and thrown away.
TEST(RecordFormat, TheMostAHandCanCostIsAHand) {
    const std::string line = handLine(handOf("6d 5c Jh 5d 2s", "DDDDD", HandKind::Fresh, 4000000000));
    const ParsedHand parsed = parseHandLine(line);
    ASSERT_TRUE(parsed.hand) << parsed.error;
    EXPECT_EQ(parsed.hand->costMicros, 4000000000);
    EXPECT_NE(line.find("\t4000.000000"), std::string::npos) << line;
}

TEST(RecordFormat, TimesAreUtcAndWeeksAreIsoWeeks) {
    struct Case {
        std::int64_t seconds;
        std::string time, compact, week;
    };
    const Case cases[] = {
        {0, "1970-01-01T00:00:00Z", "19700101T000000Z", "1970-W01"},
        {1709510400 + 12 * 3600, "2024-03-04T12:00:00Z", "20240304T120000Z", "2024-W10"},
        {1709164800, "2024-02-29T00:00:00Z", "20240229T000000Z", "2024-W09"},
        // A Sunday that belongs to the last week of the year before, and a Monday of the next.
        {1609718399, "2021-01-03T23:59:59Z", "20210103T235959Z", "2020-W53"},
        {1735516800, "2024-12-30T00:00:00Z", "20241230T000000Z", "2025-W01"},
        {1740838953, "2025-03-01T14:22:33Z", "20250301T142233Z", "2025-W09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(utcTimeText(c.seconds), c.time);
        EXPECT_EQ(parseUtcTime(c.time), c.seconds);
        EXPECT_EQ(compactUtcText(c.seconds), c.compact);
        EXPECT_EQ(isoWeekText(c.seconds), c.week);
    }
    EXPECT_EQ(utcMinuteText(1740838953), "2025-03-01 14:22");
    EXPECT_EQ(sessionIdOf(1740838953, 4242), "20250301T142233Z-4242");
    for (const char* bad : {"2025-13-01T00:00:00Z", "2025-04-31T00:00:00Z", "2025-03-01T24:00:00Z",
                            "2025-03-01T14:60:00Z", "2025-3-01T14:22:33Z", "2025-03-01 14:22:33Z"}) {
        EXPECT_FALSE(parseUtcTime(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace dw::test
