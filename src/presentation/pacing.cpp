#include "presentation/pacing.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "presentation/styles.hpp"

namespace dw {

namespace {

constexpr double lastStartBeforeMidnight = 86393;  // a five-second window may not cross 24:00
constexpr double calibrationSeconds = 5;

constexpr std::array<float, 10> speedTable{2.0f, 1.4f, 1.0f, 0.71f, 0.5f, 0.35f, 0.25f, 0.18f, 0.12f, 0.01f};

// The whole part of a count limit, never below 0: every float below 2^23 truncates to its
// floor, and none from there on has a fraction. Two conversions rather than a floor's
// rounding sequence in every pause.
double wholePart(float limit) {
    const float counted = std::max(0.0f, limit);
    return counted < 0x1p23f ? static_cast<double>(static_cast<std::int32_t>(counted)) : counted;
}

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

namespace {

// A hand at speed 9 makes some seventeen paced pauses of five lengths (1, 6, 10 and 12
// units, and 5 with the sound on), and the division that works out each one's seconds was
// on the way of every one of them. Each length's seconds are kept with the count limit and
// the unit they came from, compared bit for bit, so a remembered pause lasts exactly what it
// would have been worked out to. Eight places chosen by the length's low exponent and first
// mantissa bits, where the game's lengths each have one of their own. Per thread: tests run
// games side by side.
struct RememberedPause {
    bool known = false;
    std::uint64_t limitAndUnit = 0;
    double seconds = 0;
};
thread_local std::array<RememberedPause, 8> rememberedPauses;

std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

}  // namespace

void pacedPause(Game& game, Platform& pc, float units) {
    const float limit = units * game.pacing.delayUnit * game.pacing.speedFactor;
    const std::uint64_t limitAndUnit = std::uint64_t{bitsOf(limit)} << 32 | bitsOf(game.pacing.delayUnit);
    RememberedPause& remembered = rememberedPauses[bitsOf(units) >> 21 & 7];
    if (!remembered.known || remembered.limitAndUnit != limitAndUnit) {
        remembered = {true, limitAndUnit, pauseSeconds(game.pacing, limit)};
    }
    pc.sleep(remembered.seconds);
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
