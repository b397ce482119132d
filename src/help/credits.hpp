#pragma once
// The three credits pages shown once at every full start. The first has two card-suit
// symbols running around the banner; when they meet, the banner flashes and they turn.
#include <array>

#include "platform/platform.hpp"
#include "state/game.hpp"

namespace dw {

// ---- the animation's track and rules, apart from the screen --------------------------------

inline constexpr int trackLength = 56;

struct TrackPlace {
    int row = 0;
    int column = 0;
    bool operator==(const TrackPlace&) const = default;
};

// Positions 1..56 round the banner (index 0 unused): up the left side, right along row 3,
// down the right side and left along row 6.
using CreditTrack = std::array<TrackPlace, trackLength + 1>;
CreditTrack buildCreditTrack();

enum class TrackDirection { Forward, Backward };

// One step along the track. A forward step from 55 goes straight to 1 and a backward step
// from 2 straight to 56, so 56 is only reached going backward and 1 only going forward.
int moveOnTrack(int position, TrackDirection direction);

// Two symbols meet when their positions differ by less than 2 (there is no meeting across
// the join between 56 and 1).
bool symbolsMeet(int first, int second);

struct SymbolLook {
    unsigned char glyph = 0;  // a code page 437 suit: 3 heart, 4 diamond, 5 club, 6 spade
    int colour = 0;           // red for hearts and diamonds, black otherwise
    bool operator==(const SymbolLook&) const = default;
};

struct SymbolLooks {
    SymbolLook first;
    SymbolLook second;
    bool operator==(const SymbolLooks&) const = default;
};

// The new looks after a meeting, chosen by a number 1..6.
SymbolLooks lookAfterMeeting(int number);

// ---- the pages ----------------------------------------------------------------------------

// Page 1's animation on the banner already drawn: runs the two symbols until a key is read
// (and consumed).
void chaseRoundBanner(Game& game, Platform& pc);

// Pages through the three credits screens; each page ends with a key, which is consumed.
void showCredits(Game& game, Platform& pc);

}  // namespace dw
