#include "tools/analyze_cli.hpp"
#include "tools/cli_runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace dw::test {
namespace {

using namespace tools;

TEST(ParseHand, RefusesWhatIsNoHand) {
    struct Case {
        const char* text;
        HandError error;
        const char* message;
    };
    using enum HandError;
    const Case cases[] = {
        // how many cards
        {"", TooFewCards, "no cards, a hand has five"},
        {"Tc", TooFewCards, "only 1 card, a hand has five"},
        {"Tc Ts Jd Qs", TooFewCards, "only 4 cards, a hand has five"},
        {"Tc Ts Jd Qs Kh Ac", TooManyCards, "6 cards, a hand has five"},
        // cards written together, with nothing or punctuation between them
        {"TcTsJdQsKh", TooFewCards,
         "only 1 card, a hand has five: cards are separated by blanks, and \"TcTsJdQsKh\" looks like 5 cards "
         "written together"},
        {"Tc,Ts,Jd,Qs,10h", TooFewCards,
         "only 1 card, a hand has five: cards are separated by blanks, and \"Tc,Ts,Jd,Qs,10h\" looks like 5 cards "
         "written together"},
        {"Tc Ts JdQs", TooFewCards,
         "only 3 cards, a hand has five: cards are separated by blanks, and \"JdQs\" looks like 2 cards written "
         "together"},
        {"TcTs Jd Qs Kh 9c", UnknownSuit,
         "unknown suit in \"TcTs\" (suits are c s d h): cards are separated by blanks, and \"TcTs\" looks like 2 "
         "cards written together"},
        {"--help", TooFewCards, "only 1 card, a hand has five"},  // no cards at all, so no hint
        {"TcTx", TooFewCards, "only 1 card, a hand has five"},
        // values
        {"Xc Ts Jd Qs Kh", UnknownValue, "unknown value in \"Xc\" (values are A 2-9 T J Q K, or 10)"},
        {"Tc Ts Jd Qs 1h", UnknownValue, "unknown value in \"1h\" (values are A 2-9 T J Q K, or 10)"},
        {"Tc 11s Jd Qs Kh", UnknownValue, "unknown value in \"11s\" (values are A 2-9 T J Q K, or 10)"},
        {"Tc 0s Jd Qs Kh", UnknownValue, "unknown value in \"0s\" (values are A 2-9 T J Q K, or 10)"},
        // suits
        {"Tx Ts Jd Qs Kh", UnknownSuit, "unknown suit in \"Tx\" (suits are c s d h)"},
        {"T Ts Jd Qs Kh", UnknownSuit, "unknown suit in \"T\" (suits are c s d h)"},
        {"Tc Ts Jd Qs 10", UnknownSuit, "unknown suit in \"10\" (suits are c s d h)"},
        {"Tcs Ts Jd Qs Kh", UnknownSuit, "unknown suit in \"Tcs\" (suits are c s d h)"},
        {"100c Ts Jd Qs Kh", UnknownSuit, "unknown suit in \"100c\" (suits are c s d h)"},
        // what is echoed back is made safe for a terminal
        {"\x1b[2Jc Ts Jd Qs Kh", UnknownValue,
         "unknown value in \"\\x1b[2Jc\" (values are A 2-9 T J Q K, or 10)"},
        {"Tc\x07 Ts Jd Qs Kh", UnknownSuit, "unknown suit in \"Tc\\x07\" (suits are c s d h)"},
        {"Tcccccccccccccccccccccc Ts Jd Qs Kh", UnknownSuit,
         "unknown suit in \"Tccccccccccccccc...\" (suits are c s d h)"},
        // the same card twice, however it is written
        {"Tc Ts Jd Qs Tc", RepeatedCard, "the same card twice: \"Tc\" and \"Tc\""},
        {"Tc Ts Jd 10C Kh", RepeatedCard, "the same card twice: \"Tc\" and \"10C\""},
        {"2h Ts Jd Qs 2H", RepeatedCard, "the same card twice: \"2h\" and \"2H\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HandParse parse = parseHand(c.text);
        EXPECT_EQ(parse.error, c.error);
        EXPECT_EQ(describeHandError(parse), c.message);
    }
}

// A file of hands may say what they are: from a # to the end is no part of the hand.
TEST(ParseHand, ACommentRunsToTheEndOfTheText) {
    struct Case {
        const char* text;
        HandError error;
        int cardCount;
    };
    const Case cases[] = {
        {"Tc Ts Jd Qs Kh # a low pair", HandError::None, 5},
        {"Tc Ts Jd Qs Kh#no blank before it", HandError::None, 5},
        {"# only a comment", HandError::TooFewCards, 0},
        {"   #", HandError::TooFewCards, 0},
        {"Tc Ts Jd Qs # Kh", HandError::TooFewCards, 4},
        {"Tc Ts Jd Qs Kh # 9c 8c", HandError::None, 5},
        {"Tc Ts Jd Qs K#h", HandError::UnknownSuit, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HandParse parse = parseHand(c.text);
        EXPECT_EQ(parse.error, c.error);
        EXPECT_EQ(parse.cardCount, c.cardCount);
        if (c.error == HandError::None) {
            EXPECT_EQ(parse.hand.tokens[4], "Kh");
        }
    }
}

TEST(ParseHand, ReadsValuesAndSuitsInEitherCase) {
    struct Case {
        const char* text;
        std::array<Card, 5> cards;
    };
    const Case cases[] = {
        {"Tc Ts Jd Qs Kh", {10, 23, 37, 25, 52}},
        {"10c 10s jd qS KH", {10, 23, 37, 25, 52}},
        {"ac 2S 9d tH Ah", {1, 15, 35, 49, 40}},
        {"\t Tc  Ts\tJd Qs Kh \r\n", {10, 23, 37, 25, 52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HandParse parse = parseHand(c.text);
        ASSERT_EQ(parse.error, HandError::None) << describeHandError(parse);
        EXPECT_EQ(parse.hand.cards, c.cards);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(parse.hand.values[i], cardValue(c.cards[i]));
            EXPECT_EQ(parse.hand.suits[i], cardSuit(c.cards[i]));
        }
    }
}

TEST(AnalyzeMain, AnswersEachHandArgumentOnItsOwnLine) {
    const Outcome r = run({"Tc Ts Jd Qs Kh", "10h jd qs kc 5h", "9s 9h 9d 9c Kd"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n"
              "10h jd qs kc 5h  HHHHD  row 38  Nothing  line 14 HHHHD  Four to a straight of mixed suits: 10 J Q K or J Q K A\n"
              "9s 9h 9d 9c Kd  HHHHD  row 4  FourOfAKind  line 3 HHHHD  Four of a kind\n");
    EXPECT_EQ(r.err, "");
}

TEST(AnalyzeMain, BadHandsAreNamedAndTheRestStillAnswered) {
    const Outcome args = run({"Tc Ts Jd Qs", "2c 4d 6h 8s 9c", "Tc Ts Jd Qs Ts"});
    EXPECT_EQ(args.status, 1);
    EXPECT_EQ(args.out, "2c 4d 6h 8s 9c  DDDDD  row 73  Nothing  line 32 DDDDD  Nothing above: draw five new cards\n");
    EXPECT_EQ(args.err,
              "dealwise-analyze: argument 1: only 4 cards, a hand has five\n"
              "dealwise-analyze: argument 3: the same card twice: \"Ts\" and \"Ts\"\n");

    const Outcome lines = run({}, "Tc Ts Jd Qs Kh\n\n  \nZc 2d 3d 4d 5d\r\n7s 7h 7d 2c 2s\r\nAs Ks\n2h Th Jh Qh Kh");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out,
              "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n"
              "7s 7h 7d 2c 2s  HHHHH  row 3  FullHouse  line 5 HHHHH  A full house\n"
              "2h Th Jh Qh Kh  DHHHH  row 10  Flush  line 4 DHHHH  Four to a royal flush\n");
    EXPECT_EQ(lines.err,
              "dealwise-analyze: line 4: unknown value in \"Zc\" (values are A 2-9 T J Q K, or 10)\n"
              "dealwise-analyze: line 6: only 2 cards, a hand has five\n");
}

TEST(AnalyzeMain, StandardInputWithOnlyGoodHandsSucceeds) {
    const Outcome r = run({}, "Js Ts Kh 3c 5d\n3c 4d 5h 6s Ac\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Js Ts Kh 3c 5d  HHDDD  row 66  Nothing  line 24 HHDDD  Jack and ten of one suit\n"
              "3c 4d 5h 6s Ac  HHHHD  row 47  Nothing  line 16 HHHHD  Four to an outside straight of mixed suits\n");
    EXPECT_EQ(r.err, "");
}

TEST(AnalyzeMain, AnEmptyArgumentIsABadHandWhileABlankLineIsSkipped) {
    const Outcome args = run({"Tc Ts Jd Qs Kh", "", " \t"});
    EXPECT_EQ(args.status, 1);
    EXPECT_EQ(args.out, "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n");
    EXPECT_EQ(args.err,
              "dealwise-analyze: argument 2: no cards, a hand has five\n"
              "dealwise-analyze: argument 3: no cards, a hand has five\n");

    const Outcome lines = run({}, "\n \t\nTc Ts Jd Qs Kh\n\n");
    EXPECT_EQ(lines.status, 0);
    EXPECT_EQ(lines.out, "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n");
    EXPECT_EQ(lines.err, "");
}

// Comments and lines with nothing but a comment, from standard input and as arguments: a
// line without cards is skipped, while an argument is always meant as a hand.
TEST(AnalyzeMain, CommentsAreNoPartOfAHand) {
    const Outcome lines = run({}, "# hands to learn\nTc Ts Jd Qs Kh  # keep the pair\n  # nothing here\n"
                                  "9s 9h 9d 9c Kd#quads\nTc Ts # cut short\n");
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out,
              "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n"
              "9s 9h 9d 9c Kd  HHHHD  row 4  FourOfAKind  line 3 HHHHD  Four of a kind\n");
    EXPECT_EQ(lines.err, "dealwise-analyze: line 5: only 2 cards, a hand has five\n");

    const Outcome args = run({"Tc Ts Jd Qs Kh # pair", "# nothing"});
    EXPECT_EQ(args.status, 1);
    EXPECT_EQ(args.out, "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n");
    EXPECT_EQ(args.err, "dealwise-analyze: argument 2: no cards, a hand has five\n");
}

TEST(AnalyzeMain, Options) {
    struct Case {
        std::vector<const char*> args;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {{"--bogus"}, 2, "dealwise-analyze: unknown option \"--bogus\" (try --help)\n"},
        {{"Tc Ts Jd Qs Kh", "-x"}, 2, "dealwise-analyze: unknown option \"-x\" (try --help)\n"},
        {{"--help=yes"}, 2, "dealwise-analyze: option --help takes no value (try --help)\n"},
        {{"--help"}, 0, ""},
        {{"-h", "not a hand"}, 0, ""},
        // the help wins over anything else on the line, a mistake included
        {{"--bogus", "--help"}, 0, ""},
        {{"--game", "--ev", "-h"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        if (c.status == 0) {
            EXPECT_EQ(r.out, helpText());
        } else {
            EXPECT_EQ(r.out, "");
        }
    }
    // After "--" everything is a hand, even what looks like an option.
    const Outcome ended = run({"--", "--help"});
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.err, "dealwise-analyze: argument 1: only 1 card, a hand has five\n");
}

TEST(AnalyzeMain, VersionNamesTheProgramItsVersionAndItsLicence) {
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"--version"}, {"Tc Ts Jd Qs Kh", "--version"}, {"--version", "--game", "--ev"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.starts_with("dealwise-analyze 2.2.0\n")) << r.out;
        EXPECT_NE(r.out.find("\nMIT licence"), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(run({"--version=2"}).status, 2);
}

// Every field of the formats for other programs is named, in its order.
// The help as one line, so that what it says is found wherever its lines happen to break.
std::string helpInOneLine() {
    std::string help = helpText();
    std::replace(help.begin(), help.end(), '\n', ' ');
    return help;
}

TEST(AnalyzeMain, HelpNamesTheFieldsOfTheFormatsAndTheComments) {
    const std::string help = helpInOneLine();
    for (const char* part : {"--version", "--format=FORMAT", "tsv", "json", "A # starts", "comment",
                             "cards, hold, held", "row, category", "chartLine, chartLineHold and chartLineWords",
                             "cards, hold, held, coins",
                             "perCoin, exact", "cost", "marks", "cards, pays, holds",
                             "chart (hold, row, rule, cost)", "yours (hold, cost)"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

TEST(AnalyzeMain, HelpDescribesInputOutputAndExitStatus) {
    const std::string help = helpInOneLine();
    for (const char* part : {"Usage: dealwise-analyze", "A 2 3 4 5 6 7 8 9 T J Q K", "10", "c s d h",
                             "either case", "standard input", "H held, D discarded",
                             "Kh Qh 5c 7d 2s  HHDDD  row 52  Nothing  line 19 HHDDD  Two suited high cards",
                             "standard error", "--help",
                             "Exit status: 0", "1 when any hand", "2 for a bad option"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

TEST(AnalyzeMain, HelpListsTheCategoriesAndTheDefaultPays) {
    const std::string help = helpInOneLine();
    EXPECT_NE(help.find("the category of the five cards dealt (RoyalFlush StraightFlush FullHouse FourOfAKind "
                        "Flush Straight ThreeOfAKind TwoPair HighPair LowPair Nothing),"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("two pair, jacks or better (default 800,50,25,9,6,4,3,2,1)."), std::string::npos) << help;
}

TEST(Analyze, TheAnswerOutlivesTheParseItCameFrom) {
    // The parse is a temporary: the answer must carry its own copy of the hand.
    const AnalyzedHand analyzed = analyze(parseHand("Tc Ts Jd Qs Kh").hand);
    std::string line;
    appendAnswer(analyzed, line);
    EXPECT_EQ(line, "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A");
}

}  // namespace
}  // namespace dw::test
