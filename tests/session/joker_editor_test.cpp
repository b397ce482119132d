// The card editor on joker poker: the joker offered by the suit key, painted as the table
// paints it, legal once and a duplicate twice; on a machine without it, never offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cards/named_machines.hpp"
#include "presentation/styles.hpp"
#include "session/editor_fixture.hpp"

namespace dw::test {
namespace {

constexpr unsigned char star = 15;

const Machine& machineNamed(std::string_view name) {
    const Machine* machine = findMachine(name);
    if (machine == nullptr) throw std::invalid_argument("no machine " + std::string(name));
    return *machine;
}

// On joker poker the suit key steps on from the hearts to the joker and from it to the clubs;
// the joker has no value to step.
TEST(JokerEditor, TheCardEditorOffersTheJokerOnlyWhereTheDeckHasIt) {
    struct Case {
        std::string_view machine;
        std::string keys;
        std::string hand;
        std::string upperLeft;  // the first card's row 5, inside its frame
        int labelColour;        // a suit step leaves a value's label in its old colour
    };
    const std::string jokerRow = std::string("JK   ") + char(star);
    const Case cases[] = {
        {"jp", "s", "Jk 7d 7h Js Kc", jokerRow, color::red},
        {"jp", "sv", "Jk 7d 7h Js Kc", jokerRow, color::red},
        {"jp", "ss", "Ac 7d 7h Js Kc", std::string("A    ") + char(5), color::black},
        {"jp", "ssv", "2c 7d 7h Js Kc", std::string("2    ") + char(5), color::black},
        {"job96", "s", "Ac 7d 7h Js Kc", std::string("A    ") + char(5), color::red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " " + c.keys);
        // The first card starts as the ace of hearts: one step from the joker.
        EditorFixture f(tenCards("Ah 7d 7h Js Kc 2d 3s 9h Qc 5d"));
        f.game.rules.machine = &machineNamed(c.machine);
        EXPECT_EQ(f.oneByOne(c.keys), std::nullopt);
        EXPECT_EQ(f.hand(), c.hand);
        EXPECT_EQ(f.pc.text(5, 14, 6), c.upperLeft);
        EXPECT_EQ(f.pc.screen().cell(5, 14).foreground, c.labelColour);
        EXPECT_EQ(f.pc.screen().cell(5, 19).foreground, c.hand.starts_with("Ac") || c.hand.starts_with("2c")
                                                            ? color::black
                                                            : color::red);
    }
}

TEST(JokerEditor, AHandWithTheJokerIsLegalAndTwoJokersAreNot) {
    // The joker chosen: legal, played, and never among the replacement cards.
    EditorFixture once(tenCards("Ah 7d 7h Js Kc 2d 3s 9h Qc 5d"));
    once.game.rules.machine = &machineNamed("jp");
    rebuildDeck(once.game.table.deck, jokerDeckSize);
    once.pc.type("s\r");
    EXPECT_EQ(runOne(Entry::CardEditor, once.game, once.pc), Entry::OwnCardsCompletion);
    EXPECT_FALSE(once.game.table.deck.available(jokerCard));

    // The first and second cards both made the joker: a duplicate.
    EditorFixture twice(tenCards("Ah 7d 7h Js Kc 2d 3s 9h Qc 5d"));
    twice.game.rules.machine = &machineNamed("jp");
    twice.pc.keys.maxVirtualSeconds = twice.pc.clock.now() + 12;
    pressOneByOne(twice.pc, "scss\r");
    EXPECT_EQ(runOne(Entry::CardEditor, twice.game, twice.pc), std::nullopt);
    EXPECT_EQ(twice.hand(), "Jk Jk 7h Js Kc");
    const auto& tones = twice.pc.speaker.tones;
    EXPECT_TRUE(std::any_of(tones.begin(), tones.end(), [](const ToneRecord& tone) { return tone.hertz == 90; }))
        << "the illegal hand's buzz";
}

}  // namespace
}  // namespace dw::test
