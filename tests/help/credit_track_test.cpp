#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "help/credits.hpp"
#include "presentation/styles.hpp"

namespace dw::test {
namespace {

constexpr unsigned char heart = 3, diamond = 4, club = 5, spade = 6;

TEST(CreditTrack, RunsRoundTheBannerInsideTheFrame) {
    struct Case {
        int position, row, column;
    };
    const Case cases[] = {
        // up the left side
        {1, 5, 26}, {2, 4, 26},
        // right along row 3
        {3, 3, 27}, {15, 3, 39}, {28, 3, 52},
        // down the right side
        {29, 4, 53}, {30, 5, 53},
        // left along row 6
        {31, 6, 52}, {40, 6, 43}, {56, 6, 27},
    };
    const CreditTrack track = buildCreditTrack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(track[c.position], (TrackPlace{c.row, c.column}));
    }
    // A closed loop of distinct neighbouring cells, 56 back to 1 included.
    std::set<std::pair<int, int>> cells;
    for (int p = 1; p <= trackLength; ++p) {
        SCOPED_TRACE(p);
        const TrackPlace here = track[p];
        const TrackPlace next = track[p == trackLength ? 1 : p + 1];
        EXPECT_LE(std::max(std::abs(here.row - next.row), std::abs(here.column - next.column)), 1);
        EXPECT_TRUE(cells.insert({here.row, here.column}).second) << "position used twice";
        EXPECT_GE(here.row, 3);
        EXPECT_LE(here.row, 6);
        EXPECT_GE(here.column, 25);
        EXPECT_LE(here.column, 54);
    }
}

TEST(CreditTrack, MovesWrapWithoutEverEndingOnTheFarEnd) {
    struct Case {
        int from;
        TrackDirection direction;
        int to;
    };
    using enum TrackDirection;
    const Case cases[] = {
        {1, Forward, 2}, {28, Forward, 29}, {54, Forward, 55},
        {55, Forward, 1},  // skips 56
        {56, Forward, 1},  // where only a backward move can have left it
        {56, Backward, 55}, {3, Backward, 2},
        {2, Backward, 56},  // skips 1
        {1, Backward, 56},  // where only a forward move can have left it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.direction == Forward ? " forward" : " backward"));
        EXPECT_EQ(moveOnTrack(c.from, c.direction), c.to);
    }
    // From anywhere, a forward move lands on 1..55 and a backward one on 2..56; a symbol
    // that left the track through either end would be drawn outside the frame.
    for (int p = 1; p <= trackLength; ++p) {
        SCOPED_TRACE(p);
        const int ahead = moveOnTrack(p, Forward);
        const int behind = moveOnTrack(p, Backward);
        EXPECT_GE(ahead, 1);
        EXPECT_LE(ahead, 55);
        EXPECT_GE(behind, 2);
        EXPECT_LE(behind, 56);
        // Away from the join a move is one step along the track.
        if (p <= 54) {
            EXPECT_EQ(ahead, p + 1);
        }
        if (p >= 3) {
            EXPECT_EQ(behind, p - 1);
        }
    }
}

TEST(CreditTrack, SymbolsMeetWhenLessThanTwoApart) {
    struct Case {
        int first, second;
        bool meet;
    };
    const Case cases[] = {
        {10, 10, true}, {10, 11, true}, {11, 10, true}, {10, 12, false}, {12, 10, false},
        {1, 56, false},  // the join of the track is no meeting place
        {55, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " and " + std::to_string(c.second));
        EXPECT_EQ(symbolsMeet(c.first, c.second), c.meet);
    }
}

TEST(CreditTrack, NewLooksAfterAMeeting) {
    struct Case {
        int number;
        SymbolLook first, second;
    };
    const SymbolLook redHeart{heart, color::red}, redDiamond{diamond, color::red};
    const SymbolLook blackClub{club, color::black}, blackSpade{spade, color::black};
    const Case cases[] = {
        {1, redHeart, blackClub},   {2, redDiamond, blackClub}, {3, redHeart, blackSpade},
        {4, redDiamond, blackSpade}, {5, redHeart, redDiamond},  {6, blackClub, blackSpade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(lookAfterMeeting(c.number), (SymbolLooks{c.first, c.second}));
    }
}

}  // namespace
}  // namespace dw::test
