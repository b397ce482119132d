// "QUIT VIDEO POKER ?": the one way out of the program.
#include "presentation/styles.hpp"
#include "session/key_waits.hpp"
#include "session/letter_keys.hpp"
#include "session/entry_points.hpp"

namespace dw {

namespace {

bool isYes(Key key) { return isLetter(key, 'Y') || key == keyEsc; }

}  // namespace

Entry confirmQuit(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    useStyle(screen, style::prompt);
    screen.clear();
    screen.printAt(10, 31, "QUIT VIDEO POKER ?");
    screen.printAt(12, 33, " type Y or N ");
    useStyle(screen, style::text);

    if (isYes(waitForKeyShowingClock(pc))) {
        screen.clear();
        return Entry::Exit;
    }
    // Before the first game has started there is no options menu to go back to. A restart
    // sets the speed before its joystick screen, whose Esc leads here through the main menu
    // with no hand dealt yet: the options menu would then show and play a hand of no cards.
    const bool playHasBegun = game.pacing.speedFactor != 0 && game.table.hand.slot(1) != 0;
    return playHasBegun ? Entry::OptionsMenu : Entry::TitleAndMenu;
}

}  // namespace dw
