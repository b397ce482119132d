// The joystick screen: how to play with the stick, and the centre reading that the play
// loops compare every stick position with. Shown after the probe at every restart, and with
// the J key during a hand.
#include <array>
#include <string_view>

#include "presentation/placed_text.hpp"
#include "presentation/styles.hpp"
#include "help/help_screens.hpp"
#include "state/hand_copies.hpp"

namespace dw {

namespace {

constexpr std::array warningTexts{
    PlacedText{5, 23, "WE DETECT YOU HAVE A JOYSTICK !"},
    PlacedText{18, 19, "      Please center your joystick now."},
};

constexpr std::array instructionTexts{
    PlacedText{10, 15, "To use your joystick:"},
    PlacedText{12, 19, "1. Push joystick left or right to SELECT card."},
    PlacedText{13, 19, "2. Push fire button 1 to HOLD or UN-HOLD card."},
    PlacedText{14, 19, "3. Push and hold the joystick up to PLAY hand."},
    PlacedText{15, 19, "4. Push joystick down to REPLAY the last hand."},
    PlacedText{16, 19, "5. Push joystick up to CONTINUE between hands."},
    PlacedText{20, 15, "Press Spacebar or fire button 1 to continue."},
};

// A push counts when the reading is a quarter of the centre reading away from it.
constexpr float limitShare = 0.25f;

// How long one poll waits when nothing happened: a key ends it at once, and a press of the
// fire button meanwhile is still seen by the next read.
constexpr double pollSeconds = 0.01;

// True when the player is ready (the spacebar or the fire button), false on Esc.
bool waitUntilReady(Platform& pc) {
    for (;;) {
        const auto key = pc.readKey();
        if (pc.fireButton()) return true;
        if (key == keyEsc) return false;
        if (key == keySpace) return true;
        if (!key) pc.waitForKey(pollSeconds);
    }
}

void calibrateCentre(Game& game, Platform& pc) {
    // The button may still be down from the press that ended the wait; the stick is read
    // only once it is up, so the press does not pull the centre off.
    while (pc.fireButton()) pc.sleep(pollSeconds);
    const auto horizontal = static_cast<float>(pc.stickX());
    game.stick.stickRightLimit = horizontal + limitShare * horizontal;
    game.stick.stickLeftLimit = horizontal - limitShare * horizontal;
    const auto vertical = static_cast<float>(pc.stickY());
    game.stick.stickUpLimit = vertical - limitShare * vertical;
    game.stick.stickDownLimit = vertical + limitShare * vertical;
}

}  // namespace

Entry showJoystickInstructions(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    screen.clear();
    useStyle(screen, style::highlight);
    printTexts(screen, warningTexts);
    useStyle(screen, style::prompt);
    printTexts(screen, instructionTexts);
    useStyle(screen, style::text);

    // Esc leaves without a calibration: the limits of the last one stay.
    if (!waitUntilReady(pc)) return Entry::TitleAndMenu;
    calibrateCentre(game, pc);

    // Opened with J, the screen has interrupted a hand: it comes back as the next deal. After
    // the probe of a restart, the first hand follows as well, only without a hand to restore.
    if (game.stick.joystickHelpFromPlay) putHandAside(game);
    return Entry::NewHand;
}

}  // namespace dw
