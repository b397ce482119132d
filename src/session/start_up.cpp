// The full start and the restart entry: where the program begins, and begins again.
#include "help/credits.hpp"
#include "presentation/pacing.hpp"
#include "presentation/styles.hpp"
#include "session/entry_points.hpp"
#include "session/recording.hpp"

namespace dw {

namespace {

constexpr int startSpeed = 5;
// A game port reads 0 without a stick; a connected, centred one reads well above this.
constexpr int stickThreshold = 5;

}  // namespace

Entry fullStart(Game& game, Platform& pc) {
    game.pacing.soundLevel = SoundLevel::All;
    TextScreen& screen = pc.screen();
    useStyle(screen, style::text);
    screen.clear();
    openTheRecord(game, pc);
    calibrateDelayUnit(game, pc);
    showCredits(game, pc);
    return Entry::TitleAndMenu;
}

Entry restartGame(Game& game, Platform& pc) {
    // Not setSpeed: that would also switch the sound off for speed 9, and a restart keeps
    // the sound level as it is.
    game.pacing.speedNumber = startSpeed;
    game.pacing.speedFactor = speedFactorFor(startSpeed);
    resetStats(game.stats);
    game.stick.joystickPresent = false;
    game.table.ownCardsPending = false;

    if (pc.stickX() > stickThreshold) {
        // joystickHelpFromPlay is left as it is: after an Esc from the screen opened with J,
        // this screen ends as if opened from play and the hand of that moment comes back.
        game.stick.joystickPresent = true;
        return Entry::JoystickInstructions;
    }
    return Entry::NewHand;
}

}  // namespace dw
