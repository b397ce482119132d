// The title box and the main menu under it: choose who plays, read the instructions, switch
// the sound, or quit.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "presentation/placed_text.hpp"
#include "presentation/resting.hpp"
#include "presentation/styles.hpp"
#include "presentation/title_box.hpp"
#include "session/entry_points.hpp"

namespace dw {

namespace {

constexpr std::array<PlacedText, 4> menuLines{{
    {11, 26, " *    SELECT BY NUMBER    *"},
    {14, 26, "1. Computer plays Video Poker"},
    {16, 26, "2. You play Video Poker"},
    {18, 26, "3. Review instructions"},
}};

// With the red "S" in front, the row reads "Sound on" or "Sound off"; both texts are eight
// characters, so either one covers the other.
constexpr int soundRow = 21, soundKeyColumn = 36, soundTextColumn = 37;
constexpr std::string_view soundOn = "ound on ";
constexpr std::string_view soundOff = "ound off";

// Under the menu when the game was started with the coach, the drill, and the record.
constexpr PlacedText coachNote{24, 19, "--coach is on: every hold you play is valued"};
constexpr PlacedText drillNote{23, 10, "--drill is on: two hands in three from the lines you miss most"};
constexpr int recordRow = 25;
constexpr std::string_view recordedNote = "Every hand you play is recorded: dealwise --progress shows how you do";

enum class MenuChoice { Play, Instructions, Quit };

void drawSoundText(const Game& game, TextScreen& screen) {
    useStyle(screen, style::prompt);
    screen.printAt(soundRow, soundTextColumn, game.pacing.soundLevel == SoundLevel::All ? soundOn : soundOff);
}

// Whether this game is recorded, or why not: centred, clear of the last column.
void drawRecordNote(const Game& game, TextScreen& screen) {
    const RecordState& record = game.learner.record;
    if (!record.wanted || !record.opened) return;
    const std::string_view note = record.writing ? recordedNote : std::string_view(record.trouble);
    const std::string_view shown = note.substr(0, TextScreen::columns - 2);
    useStyle(screen, record.writing ? style::prompt : style::highlight);
    screen.printAt(recordRow, static_cast<int>(TextScreen::columns - shown.size()) / 2 + 1, shown);
}

void drawMenu(const Game& game, TextScreen& screen) {
    useStyle(screen, style::prompt);
    printTexts(screen, menuLines);
    if (game.coach.enabled) printText(screen, coachNote);
    if (game.learner.drill.enabled) printText(screen, drillNote);
    drawRecordNote(game, screen);
    useStyle(screen, style::keyCap);
    screen.printAt(soundRow, soundKeyColumn, "S");
    drawSoundText(game, screen);
}

// The key rules in their order; nothing if the key changes nothing or only the sound.
std::optional<MenuChoice> actOnKey(Game& game, TextScreen& screen, Key key) {
    switch (key) {
        case '1':
            game.play.playMode = PlayMode::ComputerPlays;
            game.play.autoDeal = true;
            return MenuChoice::Play;
        case '2':
        case keyEnter:
            game.play.playMode = PlayMode::YouPlay;
            game.play.autoDeal = false;
            return MenuChoice::Play;
        case '3': return MenuChoice::Instructions;
        case keyEsc: return MenuChoice::Quit;
        case 's':
        case 'S':
            // Some, set in the options menu, is left alone: S only switches between all and off.
            if (game.pacing.soundLevel == SoundLevel::All) {
                game.pacing.soundLevel = SoundLevel::Off;
                drawSoundText(game, screen);
            } else if (game.pacing.soundLevel == SoundLevel::Off) {
                game.pacing.soundLevel = SoundLevel::All;
                drawSoundText(game, screen);
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

MenuChoice runMainMenu(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    drawMenu(game, screen);
    for (;;) {
        const std::optional<Key> key = pc.readKey();
        // The stick is not even read without one: a stray reading must not start a game.
        if (game.stick.joystickPresent && pc.fireButton()) {
            game.play.playMode = PlayMode::YouPlay;
            return MenuChoice::Play;
        }
        if (!key) {
            // Nothing here changes by itself; with a stick, its button is read on every pass.
            if (!game.stick.joystickPresent) restUntilKey(pc);
            continue;
        }
        if (const auto choice = actOnKey(game, screen, *key)) return *choice;
    }
}

}  // namespace

Entry titleAndMenu(Game& game, Platform& pc) {
    drawTitleBox(pc);
    switch (runMainMenu(game, pc)) {
        case MenuChoice::Play: pc.screen().clear(); return Entry::Restart;
        case MenuChoice::Instructions: return Entry::Instructions;
        case MenuChoice::Quit: return Entry::ConfirmQuit;
    }
    return Entry::Exit;
}

}  // namespace dw
