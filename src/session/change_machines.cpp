#include "session/change_machines.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "presentation/number_text.hpp"
#include "presentation/pacing.hpp"
#include "presentation/sound_effects.hpp"
#include "presentation/styles.hpp"

namespace dw {

namespace {

constexpr std::string_view settingUp = " SETTING UP NEW MACHINE";
constexpr int settingUpRow = 7, settingUpColumn = 30;
constexpr std::string_view pleaseWait = "please wait";
constexpr int numberRow = 10, numberColumn = 39;
constexpr std::string_view newMachine = " YOU HAVE A NEW MACHINE";
constexpr int newMachineRow = 13, newMachineColumn = 30;

// The three seconds of flicker must not straddle midnight on the time of day.
constexpr double lastStartBeforeMidnight = 86393;
constexpr double flickerSeconds = 3;
// Each new number is shown for a moment, so the flicker is seen and no core spins.
constexpr double flickerFrameSeconds = 0.02;
constexpr double midnightPollSeconds = 0.05;

int machineNumber(double r) { return std::clamp(static_cast<int>(std::floor(r * 100)) + 1, 1, 100); }

}  // namespace

void changeMachines(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    fixedPause(game, pc, 1);
    screen.clear();
    playNewMachineSignal(game, pc);
    useStyle(screen, style::prompt);
    screen.printAt(settingUpRow, settingUpColumn, settingUp);
    pc.reseed(pc.secondsSinceMidnight());

    double t0 = pc.secondsSinceMidnight();
    while (t0 > lastStartBeforeMidnight) {
        screen.printLine(pleaseWait);
        pc.sleep(midnightPollSeconds);
        t0 = pc.secondsSinceMidnight();
    }
    // The window itself is measured on the monotonic clock: a wall clock set back (daylight
    // saving, a time server) would otherwise keep the machine flickering for an hour.
    const double start = pc.monotonicSeconds();
    do {
        useStyle(screen, style::highlight);
        screen.printAt(numberRow, numberColumn, numberText(machineNumber(pc.random())));
        useStyle(screen, style::prompt);
        pc.sleep(flickerFrameSeconds);
    } while (pc.monotonicSeconds() - start <= flickerSeconds);

    playNewMachineFanfare(game, pc);
    screen.printAt(newMachineRow, newMachineColumn, newMachine);
    useStyle(screen, style::text);
    waitSeconds(pc, 2);
    game.table.restoreHandPending = false;
}

}  // namespace dw
