/*
 * Plays the sound effects on a headless PC and checks the tones its speaker recorded, and when
 * they started on the virtual clock. A table gives the expected sequence of each effect at the
 * three sound levels, and the later tests look at the pauses before the tones and at what happens
 * when tones are skipped. Each test sets the pacing fields of a new Game before it plays anything,
 * because the effects take both their sound level and their delays from there. A new HeadlessPc
 * starts at time zero with no tones, so the recorded times can be compared directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_pc.hpp"
#include "presentation/sound_effects.hpp"
#include "state/game.hpp"

namespace dw::test {
namespace {

using Tones = std::vector<std::pair<int, int>>;  // hertz, ticks
using Effect = std::function<void(Game&, Platform&)>;

constexpr int rest = restHertz;
// Turns tone lengths into seconds: a rest of 5 ticks lasts 5 / 18.2, about 0.27 s.
constexpr double ticksPerSecond = 18.2;

Tones repeated(const Tones& tones, int times) {
    Tones all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), tones.begin(), tones.end());
    return all;
}

// Drops the start times, so that a recording can be compared with a plain list; timing is checked
// on the records themselves.
Tones heard(const HeadlessPc& pc) {
    Tones tones;
    for (const ToneRecord& tone : pc.speaker.tones) tones.emplace_back(tone.hertz, tone.ticks);
    return tones;
}

struct EffectCase {
    const char* name;
    Effect play;
    // An empty list means that the effect must record nothing at that level, not even a rest.
    Tones off, some, all;
};

const Tones risingTail5{{500, 1}, {rest, 1}, {600, 1}, {rest, 1}, {800, 1}, {rest, 5}};
const Tones risingTail10{{500, 1}, {rest, 1}, {600, 1}, {rest, 1}, {800, 1}, {rest, 10}};
const Tones jackpotNotes{{800, 1}, {rest, 1}, {1000, 1}, {rest, 1}, {1300, 1}, {rest, 1}};

const std::vector<EffectCase>& effectCases() {
    // Built on the first call and kept, so the returned reference stays valid. Payout tones need a
    // coin count, so a lambda fixes it to fit the two-argument Effect.
    static const std::vector<EffectCase> cases{
        // the ones only All plays
        {"deal fanfare", playDealFanfare, {}, {}, risingTail5},
        {"card click", playCardClick, {}, {}, {{600, 1}, {rest, 1}}},
        {"wrong play buzz", playWrongPlayBuzz, {}, {}, {{70, 15}}},
        {"correct tone", playCorrectTone, {}, {}, {{600, 1}}},
        // Some and All
        {"hold click", playHoldClick, {}, {{600, 1}}, {{600, 1}}},
        {"payout tones", [](Game& g, Platform& p) { playPayoutTones(g, p, 3); }, {},
         repeated({{200, 1}, {rest, 1}}, 3), repeated({{200, 1}, {rest, 1}}, 3)},
        {"losing buzz", playLosingBuzz, {}, {{70, 3}}, {{70, 3}}},
        {"hundred hands beeps", playHundredHandsBeeps, {}, repeated({{1200, 1}, {rest, 1}}, 10),
         repeated({{1200, 1}, {rest, 1}}, 10)},
        {"new machine signal", playNewMachineSignal, {}, {{1200, 1}, {rest, 1}, {1200, 1}},
         {{1200, 1}, {rest, 1}, {1200, 1}}},
        {"new machine fanfare", playNewMachineFanfare, {}, risingTail10, risingTail10},
        // the jackpot keeps its pace in silence; the illegal hand buzz is never silenced
        {"jackpot tune", playJackpotTune, repeated({{silentJackpotHertz, 1}, {rest, 1}}, 3), jackpotNotes,
         jackpotNotes},
        {"illegal hand buzz", playIllegalHandBuzz, {{90, 12}}, {{90, 12}}, {{90, 12}}},
    };
    return cases;
}

TEST(SoundEffects, EachPlaysItsSequenceAtItsLevelsOnly) {
    for (const EffectCase& c : effectCases()) {
        for (SoundLevel level : {SoundLevel::Off, SoundLevel::Some, SoundLevel::All}) {
            SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(static_cast<int>(level)));
            HeadlessPc pc;
            Game game;
            game.pacing.delayUnit = game.pacing.measuredDelayUnit = 1000;
            game.pacing.speedFactor = 0.35f;
            game.pacing.soundLevel = level;
            c.play(game, pc.platform());
            const Tones& want = level == SoundLevel::Off ? c.off : level == SoundLevel::Some ? c.some : c.all;
            EXPECT_EQ(heard(pc), want);
            // Back to back: each tone starts when the one before has ended, and no more.
            const auto& tones = pc.speaker.tones;
            // Starts at the second tone, so silent and single-tone cases have nothing to compare.
            // After a tone of 1 tick the next must start 1 / 18.2, about 0.055 s, later.
            for (std::size_t i = 1; i < tones.size(); ++i) {
                EXPECT_NEAR(tones[i].start - tones[i - 1].start, tones[i - 1].ticks / ticksPerSecond, 1e-6);
            }
        }
    }
}

TEST(SoundEffects, ResultTonesWaitFivePacedUnitsFirst) {
    struct Case {
        const char* name;
        Effect play;
    };
    const Case cases[] = {
        {"payout tones", [](Game& g, Platform& p) { playPayoutTones(g, p, 1); }},
        {"losing buzz", playLosingBuzz},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        Game game;
        game.pacing.delayUnit = game.pacing.measuredDelayUnit = 1000;
        game.pacing.speedFactor = 0.5f;  // 5 x 1000 x 0.5 = 2500: 2501 passes
        game.pacing.soundLevel = SoundLevel::Some;
        c.play(game, pc.platform());
        // Stops here if nothing was played, because front() on an empty vector is undefined.
        ASSERT_FALSE(pc.speaker.tones.empty());
        // With a delay unit of 1000, a thousand passes take one virtual second, so 2501 passes put
        // the first tone at 2.501 s.
        EXPECT_NEAR(pc.speaker.tones.front().start, 2.501, 1e-6);
    }
}

TEST(SoundEffects, AtSpeedNineTheCoinsAreSilentButTheLosingBuzzIsNot) {
    HeadlessPc pc;
    Game game;
    game.pacing.delayUnit = game.pacing.measuredDelayUnit = 1000;
    game.pacing.speedFactor = 0.01f;
    game.pacing.soundLevel = SoundLevel::All;  // switched back on after choosing speed 9
    // Must come before the buzz: the clock still stands at zero, so the check below sees the
    // payout tones alone.
    playPayoutTones(game, pc.platform(), 4);
    EXPECT_TRUE(pc.speaker.tones.empty());
    EXPECT_EQ(pc.clock.now(), 0) << "no pause either: it belongs to the skipped tones";
    playLosingBuzz(game, pc.platform());
    EXPECT_EQ(heard(pc), (Tones{{70, 3}}));
}

TEST(SoundEffects, SkippedResultTonesSkipTheirPauseToo) {
    HeadlessPc pc;
    Game game;
    game.pacing.delayUnit = game.pacing.measuredDelayUnit = 1000;
    game.pacing.speedFactor = 0.35f;
    game.pacing.soundLevel = SoundLevel::Off;
    playPayoutTones(game, pc.platform(), 2);
    playLosingBuzz(game, pc.platform());
    // One check covers both effects, since a pause in either would have moved the shared clock off
    // zero.
    EXPECT_EQ(pc.clock.now(), 0);
}

TEST(SoundEffects, TheProgramRunsOnWhileTheLastToneSounds) {
    HeadlessPc pc;
    Game game;
    game.pacing.soundLevel = SoundLevel::All;
    playDealFanfare(game, pc.platform());
    // Returned when the closing rest started, not when it ended.
    ASSERT_EQ(pc.speaker.tones.size(), 6u);
    // The five one-tick tones before it put the closing rest 5 / 18.2 s after the first note; its
    // own five ticks are still to run.
    EXPECT_NEAR(pc.clock.now(), pc.speaker.tones.back().start, 1e-9);
    EXPECT_GT(pc.speaker.busyUntil(), pc.clock.now());
}

}  // namespace
}  // namespace dw::test
