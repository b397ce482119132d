#include "presentation/pacing.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "presentation/styles.hpp"

namespace dw {

namespace {

constexpr double lastStartBeforeMidnight = 86393;  // a five-second window may not cross 24:00
constexpr double calibrationSeconds = 5;

constexpr std::array<float, 10> speedTable{2.0f, 1.4f, 1.0f, 0.71f, 0.5f, 0.35f, 0.25f, 0.18f, 0.12f, 0.01f};

// The whole part of a count limit, never below 0.
double wholePart(float limit) { return std::floor(std::max(0.0f, limit)); }

}  // namespace

void calibrateDelayUnit(Game& game, Platform& pc) {
    TextScreen& screen = pc.screen();
    useStyle(screen, style::prompt);
    screen.printAt(10, 33, "please wait...");
    useStyle(screen, style::text);
    pc.present();
    pc.reseed(pc.secondsSinceMidnight());

    while (pc.secondsSinceMidnight() > lastStartBeforeMidnight) {
        pc.sleep(0.05);
    }
    // The count reads the clock on every pass, so it measures how fast the clock can be read:
    // the same loop that the counted pauses once were.
    const double start = pc.monotonicSeconds();
    long passes = 0;
    do {
        ++passes;
    } while (pc.monotonicSeconds() - start <= calibrationSeconds);
    game.pacing.delayUnit = 0.2f * static_cast<float>(passes);
    game.pacing.measuredDelayUnit = game.pacing.delayUnit;
}

double pauseSeconds(const Pacing& pacing, float limit) {
    const double passes = wholePart(limit) + 1.0;
    // Passes at the unit in force: the jackpot show's fixed unit of 160 then paces its
    // tiles the same on every machine, as the fixed count was meant to.
    if (pacing.delayUnit <= 0) return 0;
    return passes / pacing.delayUnit;
}

void pacedPause(Game& game, Platform& pc, float units) {
    pc.sleep(pauseSeconds(game.pacing, units * game.pacing.delayUnit * game.pacing.speedFactor));
}

void fixedPause(Game& game, Platform& pc, float units) {
    pc.sleep(pauseSeconds(game.pacing, units * game.pacing.delayUnit));
}

void drainPause(Game& game, Platform& pc) {
    const double seconds = pauseSeconds(game.pacing, game.pacing.delayUnit * game.pacing.speedFactor);
    const double end = pc.monotonicSeconds() + seconds;
    for (;;) {
        while (pc.readKey()) {
        }
        const double left = end - pc.monotonicSeconds();
        if (left <= 0) break;
        pc.waitForKey(left);
    }
}

void waitSeconds(Platform& pc, int seconds) { pc.waitForKey(seconds); }

float speedFactorFor(int speedNumber) { return speedTable.at(static_cast<std::size_t>(speedNumber)); }

void setSpeed(Game& game, int digit) {
    game.pacing.speedNumber = digit;
    game.pacing.speedFactor = speedFactorFor(digit);
    if (digit == 9) game.pacing.soundLevel = SoundLevel::Off;
}

}  // namespace dw
