// The options menu: a screen of its own between hands, whose every key leads elsewhere or
// changes a setting in place.
#include <array>
#include <optional>
#include <string_view>

#include "presentation/placed_text.hpp"
#include "presentation/styles.hpp"
#include "presentation/title_box.hpp"
#include "session/change_machines.hpp"
#include "session/key_waits.hpp"
#include "session/entry_points.hpp"
#include "session/speed_menu.hpp"
#include "state/hand_copies.hpp"

namespace dw {

namespace {

// Over the version line of the title box.
constexpr PlacedText heading{6, 26, "        OPTIONS MENU        ", style::highlight};

constexpr std::array<PlacedText, 5> upperItems{{
    {11, 31, "1  GAME HISTORY", style::prompt},
    {12, 31, "2  PLAY PREVIOUS HAND", style::prompt},
    {13, 31, "3  CHANGE MACHINES", style::prompt},
    {14, 31, "4  RESTART GAME", style::prompt},
    {15, 31, "5  CHANGE PLAY SPEED", style::prompt},
}};

// Row 16 names both modes, the current one in red; drawn whole on entry and partly
// overwritten when "6" switches.
constexpr std::array<PlacedText, 2> youPlayRow{{
    {16, 31, "6  COMPUTER/", style::prompt},
    {16, 43, "YOU PLAY ", style::highlight},
}};
constexpr std::array<PlacedText, 3> computerPlaysRow{{
    {16, 31, "6          /YOU      ", style::prompt},
    {16, 34, "COMPUTER", style::highlight},
    {16, 47, "PLAYS", style::highlight},
}};
constexpr std::array<PlacedText, 2> switchToComputer{{
    {16, 34, "COMPUTER     PLAYS", style::highlight},
    {16, 42, "/YOU", style::prompt},
}};
constexpr std::array<PlacedText, 2> switchToYou{{
    {16, 34, "COMPUTER", style::prompt},
    {16, 43, "YOU PLAY ", style::highlight},
}};

constexpr std::array<PlacedText, 5> lowerItems{{
    {17, 31, "7  DEAL YOUR OWN CARDS", style::prompt},
    {18, 31, "8  SOUND =  ", style::prompt},
    {19, 31, "9  MAIN MENU", style::prompt},
    {23, 60, "Esc to quit", style::prompt},
    {23, 9, "Press Enter to play", style::prompt},
}};

constexpr int soundRow = 18, soundColumn = 42;

std::string_view soundLabel(SoundLevel level) {
    switch (level) {
        case SoundLevel::Off: return "OFF ";
        case SoundLevel::Some: return "SOME";
        case SoundLevel::All: return "ALL ";
    }
    return "OFF ";
}

SoundLevel nextSoundLevel(SoundLevel level) {
    switch (level) {
        case SoundLevel::Off: return SoundLevel::Some;
        case SoundLevel::Some: return SoundLevel::All;
        case SoundLevel::All: return SoundLevel::Off;
    }
    return SoundLevel::Off;
}

void drawSoundLabel(const Game& game, TextScreen& screen) {
    useStyle(screen, style::highlight);
    screen.printAt(soundRow, soundColumn, soundLabel(game.pacing.soundLevel));
    useStyle(screen, style::text);
}

void drawMenu(const Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    drawTitleBox(pc);
    printText(screen, heading);
    printTexts(screen, upperItems);
    if (game.play.playMode == PlayMode::YouPlay) {
        printTexts(screen, youPlayRow);
    } else {
        printTexts(screen, computerPlaysRow);
    }
    printTexts(screen, lowerItems);
    drawSoundLabel(game, screen);
}

void switchPlayMode(Game& game, TextScreen& screen) {
    PlayFlags& play = game.play;
    play.previousHandMode = false;
    if (play.playMode == PlayMode::YouPlay) {
        play.playMode = PlayMode::ComputerPlays;
        play.autoDeal = true;
        printTexts(screen, switchToComputer);
    } else {
        play.playMode = PlayMode::YouPlay;
        play.autoDeal = false;
        printTexts(screen, switchToYou);
    }
    // The colour of the last word written stays in effect: the clock of the key loop is
    // drawn in it (blue after switching to computer plays, red after switching to you play)
    // until another key sets black again.
}

// In you-play mode a hand is in progress when the menu opens; keep it for the next deal.
void putAsideWhenPlaying(Game& game) {
    if (game.play.playMode == PlayMode::YouPlay) putHandAside(game);
}

// One key of the menu: the entry to go to, or nothing to stay. `redraw` asks for the whole
// menu to be drawn again.
std::optional<Entry> actOnKey(Game& game, Platform& pc, Key key, bool& redraw) {
    switch (key) {
        case '1':
            putAsideWhenPlaying(game);
            return Entry::GameHistory;
        case '2':
            putHandAside(game);
            game.play.previousHandMode = true;
            return Entry::Replay;
        case '3':
            changeMachines(game, pc);
            return Entry::NewHand;
        case '4':
            return Entry::ConfirmRestart;
        case '5':
            putAsideWhenPlaying(game);
            showSpeedMenu(game, pc);
            redraw = true;
            return std::nullopt;
        case '6':
            switchPlayMode(game, pc.screen());
            return std::nullopt;
        case '7':
            // Set first, so that putting the hand aside leaves the pending restore alone.
            game.table.ownCardsPending = true;
            putHandAside(game);
            game.play.playMode = PlayMode::YouPlay;
            pc.screen().clear();
            return Entry::Show;
        case '8':
            game.pacing.soundLevel = nextSoundLevel(game.pacing.soundLevel);
            drawSoundLabel(game, pc.screen());
            return std::nullopt;
        case '9':
            return Entry::ConfirmMainMenu;
        case keyEsc:
            return Entry::ConfirmQuit;
        case keyEnter:
            putAsideWhenPlaying(game);
            return Entry::NewHand;
        default:
            return std::nullopt;
    }
}

}  // namespace

Entry showOptionsMenu(Game& game, Platform& pc) {
    for (;;) {
        drawMenu(game, pc);
        bool redraw = false;
        while (!redraw) {
            if (const std::optional<Entry> next = actOnKey(game, pc, waitForKeyShowingClock(pc), redraw)) return *next;
        }
    }
}

}  // namespace dw
