// The two suit symbols that chase each other round the banner of the first credits page.
#include <cmath>
#include <cstdlib>

#include "help/credits.hpp"
#include "presentation/banner.hpp"
#include "presentation/pacing.hpp"
#include "presentation/styles.hpp"
#include "presentation/title_box.hpp"

namespace dw {

namespace {

namespace glyph {
constexpr unsigned char heart = 3, diamond = 4, club = 5, spade = 6, star = 15;
}  // namespace glyph

// The symbols in the colours of the suit marks on the cards. A look holds only the
// foreground; the symbol is drawn on the ground of the screen.
constexpr SymbolLook redHeart{glyph::heart, style::redSuit.foreground};
constexpr SymbolLook redDiamond{glyph::diamond, style::redSuit.foreground};
constexpr SymbolLook blackClub{glyph::club, style::cardFace.foreground};
constexpr SymbolLook blackSpade{glyph::spade, style::cardFace.foreground};

constexpr std::array<SymbolLooks, 6> looksAfterMeeting{{
    {redHeart, blackClub},
    {redDiamond, blackClub},
    {redHeart, blackSpade},
    {redDiamond, blackSpade},
    {redHeart, redDiamond},
    {blackClub, blackSpade},
}};

// The banner lines of the credits page sit one row higher than in the title box.
constexpr int bannerRow = 4, versionRow = 5, bannerColumn = 25;

constexpr float flashUnits = 0.2f;
constexpr float stepUnits = 0.3f;
constexpr int meetingSeconds = 1;

// Chances, one in n, that a symbol turns on a step: each rule asks for a random whole
// number below n to come out as 1.
constexpr int firstTurnsForward = 23, firstTurnsBackward = 15;
constexpr int secondTurnsForward = 16, secondTurnsBackward = 21;

struct Symbol {
    int position = 1;
    TrackDirection direction = TrackDirection::Forward;
    SymbolLook look;
};

int randomBelow(Platform& pc, int n) { return static_cast<int>(std::floor(pc.random() * n)); }

void maybeTurn(Platform& pc, Symbol& symbol, int forwardChance, int backwardChance) {
    if (symbol.direction == TrackDirection::Backward && randomBelow(pc, forwardChance) == 1) {
        symbol.direction = TrackDirection::Forward;
    }
    if (symbol.direction == TrackDirection::Forward && randomBelow(pc, backwardChance) == 1) {
        symbol.direction = TrackDirection::Backward;
    }
}

void drawBannerLines(TextScreen& screen, Style role) {
    useStyle(screen, role);
    screen.printAt(bannerRow, bannerColumn, bannerLine);
    screen.printAt(versionRow, bannerColumn, titleVersionLine());
}

void drawSymbol(TextScreen& screen, const CreditTrack& track, const Symbol& symbol) {
    useStyle(screen, {symbol.look.colour, style::ground});
    const TrackPlace place = track[symbol.position];
    screen.putGlyph(place.row, place.column, symbol.look.glyph);
}

void eraseSymbol(TextScreen& screen, const CreditTrack& track, const Symbol& symbol) {
    const TrackPlace place = track[symbol.position];
    screen.putGlyph(place.row, place.column, ' ');
}

void celebrateMeeting(Game& game, Platform& pc, const CreditTrack& track, Symbol& first, Symbol& second) {
    TextScreen& screen = pc.screen();
    drawBannerLines(screen, style::celebration);
    fixedPause(game, pc, flashUnits);
    drawBannerLines(screen, style::highlight);
    useStyle(screen, style::celebration);
    const TrackPlace place = track[first.position];
    screen.putGlyph(place.row, place.column, glyph::star);
    waitSeconds(pc, meetingSeconds);
    const SymbolLooks looks = lookAfterMeeting(randomBelow(pc, 6) + 1);
    first.look = looks.first;
    second.look = looks.second;
    // They bounce off each other.
    first.direction = TrackDirection::Backward;
    second.direction = TrackDirection::Forward;
}

}  // namespace

CreditTrack buildCreditTrack() {
    CreditTrack track{};
    track[1] = {5, 26};
    track[2] = {4, 26};
    for (int position = 3; position <= 28; ++position) track[position] = {3, position + 24};
    track[29] = {4, 53};
    track[30] = {5, 53};
    for (int position = 31; position <= 56; ++position) track[position] = {6, 83 - position};
    return track;
}

int moveOnTrack(int position, TrackDirection direction) {
    if (direction == TrackDirection::Forward) {
        const int next = position + 1;
        return next > trackLength - 1 ? 1 : next;
    }
    const int next = position - 1;
    return next < 2 ? trackLength : next;
}

bool symbolsMeet(int first, int second) { return std::abs(first - second) < 2; }

SymbolLooks lookAfterMeeting(int number) { return looksAfterMeeting.at(static_cast<std::size_t>(number - 1)); }

void chaseRoundBanner(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    const CreditTrack track = buildCreditTrack();
    Symbol first{1 + randomBelow(pc, 25), TrackDirection::Forward, redHeart};
    Symbol second{30 + randomBelow(pc, 25), TrackDirection::Forward, redDiamond};
    for (;;) {
        first.position = moveOnTrack(first.position, first.direction);
        second.position = moveOnTrack(second.position, second.direction);
        if (symbolsMeet(first.position, second.position)) celebrateMeeting(game, pc, track, first, second);
        drawSymbol(screen, track, first);
        drawSymbol(screen, track, second);
        maybeTurn(pc, first, firstTurnsForward, firstTurnsBackward);
        maybeTurn(pc, second, secondTurnsForward, secondTurnsBackward);
        fixedPause(game, pc, stepUnits);
        eraseSymbol(screen, track, first);
        eraseSymbol(screen, track, second);
        if (pc.readKey()) return;
    }
}

}  // namespace dw
