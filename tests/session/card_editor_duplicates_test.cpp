// Two positions holding the same card: the buzz, the three flashes and their timing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "session/editor_fixture.hpp"

namespace dw::test {
namespace {

constexpr int red = 4;

// Row 12 as it stood at the end of each wait or empty key read from `from` on.
struct Sample {
    double time;
    bool shown;
    int colour;
};
void recordRow12(EditorFixture& f, std::vector<Sample>& samples) {
    f.pc.keys.stopWhen = [&f, &samples] {
        const bool shown = f.pc.text(12, 26, 30) == "ILLEGAL HAND - DUPLICATE CARDS";
        if (!shown && f.pc.text(12, 26, 30) != std::string(30, ' ')) ADD_FAILURE() << "row 12 garbled";
        samples.push_back({f.pc.clock.now(), shown, f.pc.screen().cell(12, 26).foreground});
        return false;
    };
}

// Card 2 (a king) goes to the ace: the same card as card 1.
TEST(CardEditor, DuplicateCardsBuzzAtEveryLevelAndFlashThreeTimesInSixSeconds) {
    for (SoundLevel level : {SoundLevel::Off, SoundLevel::Some, SoundLevel::All}) {
        SCOPED_TRACE(static_cast<int>(level));
        EditorFixture f(tenCards("Ac Kc 7h Js 2c 2d 3s 9h Qc 5d"));
        f.game.pacing.soundLevel = level;
        std::vector<Sample> samples;
        recordRow12(f, samples);
        const std::size_t tonesBefore = f.pc.speaker.tones.size();
        EXPECT_EQ(f.oneByOne("cv\r"), std::nullopt) << "the editor stays open";

        ASSERT_EQ(f.pc.speaker.tones.size(), tonesBefore + 1);
        const ToneRecord buzz = f.pc.speaker.tones.back();
        EXPECT_EQ(buzz.hertz, 90);
        EXPECT_EQ(buzz.ticks, 12);
        // Message for a second, blank for a second, three times over.
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(k);
            const double at = buzz.start + k;
            const Sample* found = nullptr;
            for (const Sample& s : samples) {
                if (std::abs(s.time - at) < 1e-6) found = &s;
            }
            ASSERT_NE(found, nullptr) << "a wait ends exactly at " << at;
            EXPECT_EQ(found->shown, k % 2 == 1);
            if (found->shown) {
                EXPECT_EQ(found->colour, red);
            }
        }
        int appearances = 0;
        bool was = false;
        for (const Sample& s : samples) {
            appearances += s.shown && !was;
            was = s.shown;
        }
        EXPECT_EQ(appearances, 3);
        EXPECT_EQ(f.hand(), "Ac Ac 7h Js 2c") << "the cards stay as they were";
        EXPECT_EQ(f.game.play.editPosition, 2);
        EXPECT_EQ(f.pc.text(10, 26, 6), "CHANGE");
        EXPECT_FALSE(f.game.play.previousHandMode);
    }
}

TEST(CardEditor, AKeyCutsTheFlashShortAndIsLeftForTheEditor) {
    EditorFixture f(tenCards("Ac Kc 7h Js 5s 2d 3s 9h Qc 5d"));
    double changedAt = -1;
    f.pc.keys.stopWhen = [&] {
        if (changedAt < 0 && f.game.table.hand.slot(2) == cardFromText("2c")) changedAt = f.pc.clock.now();
        return false;
    };
    pressOneByOne(f.pc, "cv\r");
    const double enterAt = f.pc.clock.now() + 3;
    f.pc.keys.pressAt(enterAt + 0.6, 'v');
    EXPECT_EQ(runOne(Entry::CardEditor, f.game, f.pc), std::nullopt);
    EXPECT_EQ(f.hand(), "Ac 2c 7h Js 5s") << "the v changed the value after the flash";
    EXPECT_GT(changedAt, enterAt + 0.6);
    EXPECT_LT(changedAt, enterAt + 1.2) << "the rest of the flash went by at once";
    EXPECT_EQ(f.pc.text(12, 26, 30), std::string(30, ' ')) << "and ended blank";

    // With the hand now legal, a second Enter plays it.
    EditorFixture g(tenCards("Ac Kc 7h Js 5s 2d 3s 9h Qc 5d"));
    pressOneByOne(g.pc, "cv\rv\r", 7.0);
    EXPECT_EQ(runOne(Entry::CardEditor, g.game, g.pc), Entry::OwnCardsCompletion);
    EXPECT_EQ(g.hand(), "Ac 2c 7h Js 5s");
}

TEST(CardEditor, EveryPairOfPositionsIsCompared) {
    for (int p = 1; p <= 5; ++p) {
        for (int q = p + 1; q <= 5; ++q) {
            SCOPED_TRACE(std::to_string(p) + "," + std::to_string(q));
            // Hearts 2 to 6; position q starts one value below position p's card, and one
            // V makes the two the same card.
            TenCards cards = tenCards("2h 3h 4h 5h 6h 2d 3s 9h Qc 5d");
            const int value = cardValue(cards[p - 1]);
            cards[q - 1] = value == 2 ? cardFromText("Ah") : makeCard(4, value - 1);
            EditorFixture f(cards);
            EXPECT_EQ(f.oneByOne(std::string(static_cast<std::size_t>(q - 1), 'c') + "v\r"), std::nullopt);
            EXPECT_EQ(f.game.table.hand.slot(p), f.game.table.hand.slot(q));
            ASSERT_FALSE(f.pc.speaker.tones.empty());
            EXPECT_EQ(f.pc.speaker.tones.back().hertz, 90);
            EXPECT_FALSE(f.game.play.previousHandMode) << "not played";
        }
    }
}

}  // namespace
}  // namespace dw::test
