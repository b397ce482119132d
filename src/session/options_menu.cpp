// The options menu: a screen of its own between hands, whose every key leads elsewhere or
// changes a setting in place.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "help/title_box.hpp"
#include "presentation/styles.hpp"
#include "session/change_machines.hpp"
#include "session/key_waits.hpp"
#include "session/entry_points.hpp"
#include "session/speed_menu.hpp"
#include "state/hand_copies.hpp"

namespace dw {

namespace {

struct Text {
    int row;
    int column;
    Style role;
    std::string_view text;
};

// Over the version line of the title box.
constexpr Text heading{6, 26, style::highlight, "        OPTIONS MENU        "};

constexpr std::array<Text, 5> upperItems{{
    {11, 31, style::prompt, "1  GAME HISTORY"},
    {12, 31, style::prompt, "2  PLAY PREVIOUS HAND"},
    {13, 31, style::prompt, "3  CHANGE MACHINES"},
    {14, 31, style::prompt, "4  RESTART GAME"},
    {15, 31, style::prompt, "5  CHANGE PLAY SPEED"},
}};

// Row 16 names both modes, the current one in red; drawn whole on entry and partly
// overwritten when "6" switches.
constexpr std::array<Text, 2> youPlayRow{{
    {16, 31, style::prompt, "6  COMPUTER/"},
    {16, 43, style::highlight, "YOU PLAY "},
}};
constexpr std::array<Text, 3> computerPlaysRow{{
    {16, 31, style::prompt, "6          /YOU      "},
    {16, 34, style::highlight, "COMPUTER"},
    {16, 47, style::highlight, "PLAYS"},
}};
constexpr std::array<Text, 2> switchToComputer{{
    {16, 34, style::highlight, "COMPUTER     PLAYS"},
    {16, 42, style::prompt, "/YOU"},
}};
constexpr std::array<Text, 2> switchToYou{{
    {16, 34, style::prompt, "COMPUTER"},
    {16, 43, style::highlight, "YOU PLAY "},
}};

constexpr std::array<Text, 5> lowerItems{{
    {17, 31, style::prompt, "7  DEAL YOUR OWN CARDS"},
    {18, 31, style::prompt, "8  SOUND =  "},
    {19, 31, style::prompt, "9  MAIN MENU"},
    {23, 60, style::prompt, "Esc to quit"},
    {23, 9, style::prompt, "Press Enter to play"},
}};

constexpr int soundRow = 18, soundColumn = 42;

void write(TextScreen& screen, std::span<const Text> texts) {
    for (const Text& text : texts) {
        useStyle(screen, text.role);
        screen.printAt(text.row, text.column, text.text);
    }
}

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
    write(screen, {&heading, 1});
    write(screen, upperItems);
    if (game.play.playMode == PlayMode::YouPlay) {
        write(screen, youPlayRow);
    } else {
        write(screen, computerPlaysRow);
    }
    write(screen, lowerItems);
    drawSoundLabel(game, screen);
}

void switchPlayMode(Game& game, TextScreen& screen) {
    PlayFlags& play = game.play;
    play.previousHandMode = false;
    if (play.playMode == PlayMode::YouPlay) {
        play.playMode = PlayMode::ComputerPlays;
        play.autoDeal = true;
        write(screen, switchToComputer);
    } else {
        play.playMode = PlayMode::YouPlay;
        play.autoDeal = false;
        write(screen, switchToYou);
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
