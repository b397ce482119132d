#include "advisor/kind_words.hpp"

#include <gtest/gtest.h>

#include <bit>

#include "advisor/double_double_rules.hpp"

namespace dw::test {
namespace {

struct Case {
    const char* code;
    const char* words;
};

void expectWords(const KindRules& rules, const Case& c) {
    SCOPED_TRACE(c.code);
    KindCondition condition;
    ASSERT_TRUE(parseCondition(c.code, condition));
    EXPECT_EQ(conditionWords(condition, rules), c.words);
}

TEST(KindWords, EachConditionSaysWhatItHolds) {
    const Case cases[] = {
        {"DrawFive 0", "Nothing above: draw five new cards"},
        {"RoyalFlush 5", "A royal flush"},
        {"Quads 4", "Four of a kind"},
        {"Pair 2 groups=1", "A high pair (jacks or better)"},
        {"Pair 2 groups=2", "A low pair (twos to tens)"},
        {"Pair 2", "A pair"},
        {"Trips 3 groups=1", "Three of a kind, jacks or better"},
        {"RoyalDraw 3", "Three to a royal flush"},
        {"RoyalDraw 3 in=QJT out=AK98765432", "Three to a royal flush: queen, jack and ten"},
        {"RoyalDraw 2 out=T", "Two suited high cards"},
        {"RoyalDraw 2 in=QJ out=AKT98765432", "Two suited high cards, queen and jack"},
        {"RoyalDraw 2 in=QT out=AKJ98765432 flushPenalty=0",
         "Queen and ten of one suit, when no other card of their suit is thrown away"},
        {"RoyalDraw 2 in=K out=A", "K Q, K J or K 10 of one suit"},
        {"RoyalDraw 4 in=T", "Four to a royal flush: A K Q 10, A K J 10, A Q J 10 or K Q J 10"},
        {"HighCards 2 in=QJ out=AKT98765432", "Queen and jack of mixed suits"},
        {"HighCards 2 in=K out=A", "K Q or K J of mixed suits"},
        {"HighCards 3", "Three high cards of mixed suits"},
        {"Single 1 in=A out=KQJT98765432", "An ace alone"},
        {"Single 1 in=J out=AKQT98765432 straightPenalty>=1",
         "A jack alone, when a card thrown away could make a straight with it"},
        {"Single 1", "One high card alone"},
        {"StraightFlushDraw 3 points>=1", "Three to a straight flush: 9 10 J or 9 J Q"},
        {"StraightFlushDraw 3 points>=9", "Three to a straight flush with at least 9 more high cards than gaps"},
        {"StraightFlushDraw 3 points=-1", "Three to a straight flush with one more gap than high cards"},
        {"StraightFlushDraw 3 windows=2 highs=1", "Three to a straight flush: 8 9 J, 8 10 J or 9 10 Q"},
        {"StraightFlushDraw 3 windows=2", "Three to a straight flush with one gap"},
        {"StraightFlushDraw 3 windows=1 highs=0 aceLow=0",
         "Three to a straight flush with two gaps and no high cards"},
        {"StraightFlushDraw 3 windows=1 highs=1 aceLow=0 straightPenalty=0",
         "Three to a straight flush with two gaps and one high card, no ace played low, when no card thrown away "
         "could make a straight with them"},
        {"StraightFlushDraw 4 windows=1 aceLow=1", "Four to a straight flush: A 2 3 4, A 2 3 5, A 2 4 5 or A 3 4 5"},
        {"StraightDraw 4 points=3", "Four to a straight of mixed suits: 10 J Q K or J Q K A"},
        {"StraightDraw 4 windows=2", "Four to an outside straight of mixed suits"},
        {"StraightDraw 4 windows=1 highs>=2", "Four to an inside straight of mixed suits with at least two high cards"},
        {"FlushDraw 4 highs=2", "Four to a flush with two high cards"},
        {"FlushDraw 3 highs>=1 flushPenalty=0",
         "Three to a flush with at least one high card, when no other card of their suit is thrown away"},
        {"TwoPair 4", "Two pair"},
    };
    for (const Case& c : cases) expectWords(jacksOrBetterRules(), c);
}

TEST(KindWords, TheRankGroupsAndKickersOfAPayTableAreNamed) {
    // Groups from the highest rank down: aces 1, jacks to kings 2, fives to tens 4, twos to fours 8.
    const Case cases[] = {
        {"Pair 2 groups=1", "A pair of aces"},
        {"Pair 2 groups=3", "A high pair (jacks or better)"},
        {"Pair 2 groups=12", "A low pair (twos to tens)"},
        {"Pair 2 groups=8", "A pair of twos, threes or fours"},
        {"Pair 2 groups=2", "A pair of jacks, queens or kings"},
        {"Trips 3 groups=1", "Three aces"},
        {"Quads 4 groups=4", "Four of a kind from fives to tens"},
        {"Quads 4 groups=3", "Four of a kind, jacks or better"},
        {"TripsKicker 4 groups=1", "Three aces with a two, three or four beside them"},
        {"QuadsKicker 5 groups=8 groups2=2",
         "Four twos, threes or fours with an ace, two, three or four beside them: keep all five"},
        {"QuadsKicker 5 groups=1 groups2=1", "Four aces and a kicker that is not a two, three or four: keep all five"},
        {"PairKicker 3 groups=1", "A pair of aces with a two, three or four beside them"},
        {"TwoPair 4 groups=1", "Two pair, the higher aces"},
    };
    for (const Case& c : cases) expectWords(doubleDoubleRules(), c);
}

TEST(KindWords, TheGapsNoteCountsAsTheConditionsDo) {
    // The examples of the note, by the runs of five each fills.
    EXPECT_EQ(drawGaps(3, std::popcount(runWindows(rankBit(5) | rankBit(6) | rankBit(7)))), 0);
    EXPECT_EQ(drawGaps(3, std::popcount(runWindows(rankBit(5) | rankBit(6) | rankBit(8)))), 1);
    EXPECT_EQ(drawGaps(3, std::popcount(runWindows(rankBit(2) | rankBit(3) | rankBit(4)))), 1);
    EXPECT_EQ(drawGaps(3, std::popcount(runWindows(rankBit(5) | rankBit(7) | rankBit(9)))), 2);
    EXPECT_EQ(drawGaps(3, std::popcount(runWindows(rankBit(14) | rankBit(2) | rankBit(3)))), 2);
    EXPECT_EQ(drawGaps(4, std::popcount(runWindows(rankBit(5) | rankBit(6) | rankBit(7) | rankBit(8)))), 0);
    EXPECT_EQ(drawGaps(4, std::popcount(runWindows(rankBit(5) | rankBit(6) | rankBit(7) | rankBit(9)))), 1);
    EXPECT_EQ(drawGaps(4, std::popcount(runWindows(rankBit(14) | rankBit(2) | rankBit(3) | rankBit(4)))), 1);
    EXPECT_EQ(drawGaps(4, std::popcount(runWindows(rankBit(11) | rankBit(12) | rankBit(13) | rankBit(14)))), 1);
    const std::string note = gapsNote();
    for (const char* example : {"5 6 7", "5 6 8", "2 3 4", "5 7 9", "A 2 3", "5 6 7 8", "5 6 7 9", "A 2 3 4", "J Q K A"}) {
        EXPECT_NE(note.find(example), std::string::npos) << example;
    }
}

}  // namespace
}  // namespace dw::test
