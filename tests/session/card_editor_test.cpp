#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/shown_hand.hpp"
#include "session/editor_fixture.hpp"

namespace dw::test {
namespace {

const TenCards dealt = editorHand();

constexpr int black = 0, blue = 1, red = 4;

constexpr int offset(int position) { return 12 * (position - 1); }

TEST(CardEditor, CoversTheHoldPromptWithItsInstructionsAndMarksTheFirstCard) {
    EditorFixture f;
    EXPECT_EQ(f.oneByOne(""), std::nullopt) << "waits in the editor";
    EXPECT_EQ(f.pc.text(13, 18, 59), std::string(59, ' '));
    struct Line {
        int row, column;
        std::string text;
    };
    const Line lines[] = {
        {14, 20, "TO CHANGE CARDS:" + std::string(31, ' ')},
        {15, 17, std::string(49, ' ')},
        {16, 17, "          1. Select card with the C key          "},
        {17, 17, "          2. Select suit with the S key          "},
        {18, 17, "          3. Select value with the V key         "},
        {19, 17, "          4. Press Enter to play the hand        "},
        {20, 17, std::string(49, ' ')},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.row);
        EXPECT_EQ(f.pc.text(line.row, line.column, static_cast<int>(line.text.size())), line.text);
        EXPECT_EQ(f.pc.screen().cell(line.row, line.column).background, 7);
    }
    EXPECT_EQ(f.pc.screen().cell(16, 30).foreground, blue);
    EXPECT_EQ(f.pc.text(10, 14, 6), "CHANGE");
    EXPECT_EQ(f.pc.screen().cell(10, 14).foreground, blue);
    EXPECT_EQ(f.game.play.editPosition, 1);
    EXPECT_EQ(f.game.table.hand, handOf(dealt));
    EXPECT_EQ(f.pc.text(1, 74, 5), "12:00");
    EXPECT_EQ(f.pc.screen().cell(1, 74).foreground, blue);
}

TEST(CardEditor, CMovesTheMarkerRightAndRoundFromTheFifthCard) {
    for (int presses = 0; presses <= 6; ++presses) {
        SCOPED_TRACE(presses);
        EditorFixture f;
        EXPECT_EQ(f.oneByOne(std::string(static_cast<std::size_t>(presses), 'c')), std::nullopt);
        const int want = presses % 5 + 1;
        EXPECT_EQ(f.game.play.editPosition, want);
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(f.pc.text(10, 14 + offset(p), 6), p == want ? "CHANGE" : "      ") << p;
        }
        EXPECT_EQ(f.game.table.hand, handOf(dealt)) << "moving changes no card";
    }
}

// What a card looks like after the keys: slot, both labels, both suit glyphs and colours.
TEST(CardEditor, SuitAndValueStepRoundAndRepaintTheCorners) {
    struct Case {
        std::string hand;   // slots 1-5 before
        std::string keys;   // pressed one by one
        int position;
        std::string want;   // the card there afterwards
        std::string upper;  // row 5 from the upper label column, two cells
        std::string lower;  // row 8, three cells ending at the lower label's end
        int glyphColour;
        int labelColour;
    };
    const Case cases[] = {
        // values: past the king to the ace and the two; the ten and what follows it
        {"Kc 7d 7h Js 2c", "V", 1, "Ac", "A ", "  A", black, black},
        {"Kc 7d 7h Js 2c", "VV", 1, "2c", "2 ", "  2", black, black},
        {"9c 7d 7h Js 2c", "V", 1, "Tc", "10", " 10", black, black},
        {"Tc 7d 7h Js 2c", "V", 1, "Jc", "J ", "  J", black, black},
        {"9d 7c 7h Js 2c", "VV", 1, "Jd", "J ", "  J", red, red},
        {"As 7c 7h Js 2c", "VVVVVVVVV", 1, "Ts", "10", " 10", black, black},
        {"As 7c 7h Js 2c", "VVVVVVVVVVVVV", 1, "As", "A ", "  A", black, black},
        // suits: clubs, spades, diamonds, hearts, clubs; the label keeps its old colour
        {"Ah 7d 7c Js 2c", "S", 1, "Ac", "A ", "  A", black, red},
        {"7c Ad 7h Js 2c", "S", 1, "7s", "7 ", "  7", black, black},
        {"7c Ad 7h Js 2c", "SS", 1, "7d", "7 ", "  7", red, black},
        {"7c Ad 7h Js 2c", "SSV", 1, "8d", "8 ", "  8", red, red},
        {"Qs Ad 7h Js 2c", "SSSS", 1, "Qs", "Q ", "  Q", black, black},
        {"Th Ad 7h Js 2c", "SV", 1, "Jc", "J ", "  J", black, black},
        // the other positions, at their own columns
        {"Ac 7d 7h Js 2c", "CV", 2, "8d", "8 ", "  8", red, red},
        {"Ac 7d 7h Js 2c", "CCCCS", 5, "2s", "2 ", "  2", black, black},
        {"Ac 7d 7h Js Tc", "CCCCV", 5, "Jc", "J ", "  J", black, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand + " <- " + c.keys);
        TenCards cards = dealt;
        for (std::size_t i = 0; i < 5; ++i) cards[i] = cardFromText(c.hand.substr(i * 3, 2));
        EditorFixture f(cards);
        EXPECT_EQ(f.oneByOne(c.keys), std::nullopt);
        const int p = c.position;
        const int left = 13 + offset(p);
        EXPECT_EQ(cardText(f.game.table.hand.slot(p)), c.want);
        EXPECT_EQ(f.pc.text(5, left + 1, 2), c.upper);
        EXPECT_EQ(f.pc.text(8, left + 4, 3), c.lower);
        EXPECT_EQ(f.pc.text(5, left + 3, 3), "   ") << "nothing stray on the upper row";
        EXPECT_EQ(f.pc.text(8, left + 2, 2), "  ") << "nothing stray on the lower row";
        const unsigned char glyph = suitGlyph(cardSuit(f.game.table.hand.slot(p)));
        EXPECT_EQ(f.pc.screen().cell(5, left + 6).glyph, glyph);
        EXPECT_EQ(f.pc.screen().cell(8, left + 1).glyph, glyph);
        EXPECT_EQ(f.pc.screen().cell(5, left + 6).foreground, c.glyphColour);
        EXPECT_EQ(f.pc.screen().cell(8, left + 1).foreground, c.glyphColour);
        EXPECT_EQ(f.pc.screen().cell(5, left + 1).foreground, c.labelColour);
        EXPECT_EQ(f.pc.screen().cell(8, left + 6).foreground, c.labelColour);
        EXPECT_EQ(f.pc.screen().cell(5, left).glyph, 179) << "the frame is left alone";
        EXPECT_EQ(f.pc.screen().cell(8, left + 7).glyph, 179);
        for (int i = 6; i <= 10; ++i) EXPECT_EQ(f.game.table.hand.slot(i), dealt[i - 1]) << "slot " << i;
        EXPECT_EQ(f.pc.screen().cell(1, 74).foreground, blue) << "each pass draws the clock in blue, whatever the label took";
    }
}

// A key read again after a change is looked at only by the steps after it in the same pass:
// typed faster than the editor's pauses, some keys are lost. Pressed one by one, none is.
TEST(CardEditor, KeysTypedAheadAreTakenOnlyByTheStepsThatFollow) {
    struct Case {
        std::string keys;
        std::string typedAhead;  // slots 1-5 afterwards
        int positionAhead;
        std::string oneByOne;
        int positionOneByOne;
    };
    const Case cases[] = {
        {"cc", "Ac 7d 7h Js Kc", 2, "Ac 7d 7h Js Kc", 3},
        {"cs", "Ac 7h 7h Js Kc", 2, "Ac 7h 7h Js Kc", 2},
        {"sv", "2s 7d 7h Js Kc", 1, "2s 7d 7h Js Kc", 1},
        {"vs", "2c 7d 7h Js Kc", 1, "2s 7d 7h Js Kc", 1},
        {"ss", "As 7d 7h Js Kc", 1, "Ad 7d 7h Js Kc", 1},
        {"vv", "2c 7d 7h Js Kc", 1, "3c 7d 7h Js Kc", 1},
        {"vc", "2c 7d 7h Js Kc", 1, "2c 7d 7h Js Kc", 2},
        {"csv", "Ac 8h 7h Js Kc", 2, "Ac 8h 7h Js Kc", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorFixture ahead;
        EXPECT_EQ(ahead.typedAhead(c.keys), std::nullopt);
        EXPECT_EQ(ahead.hand(), c.typedAhead);
        EXPECT_EQ(ahead.game.play.editPosition, c.positionAhead);
        EditorFixture slow;
        EXPECT_EQ(slow.oneByOne(c.keys), std::nullopt);
        EXPECT_EQ(slow.hand(), c.oneByOne);
        EXPECT_EQ(slow.game.play.editPosition, c.positionOneByOne);
    }
}

TEST(CardEditor, EnterPlaysALegalHandAndEscAsksToQuit) {
    struct Case {
        std::string keys;
        Entry want;
        std::string hand;
    };
    const Case cases[] = {
        {"\r", Entry::OwnCardsCompletion, "Ac 7d 7h Js Kc"},
        {"vv\r", Entry::OwnCardsCompletion, "3c 7d 7h Js Kc"},
        {"sv\r", Entry::OwnCardsCompletion, "2s 7d 7h Js Kc"},  // Enter in the pass of the change
        {"\x1b", Entry::ConfirmQuit, "Ac 7d 7h Js Kc"},
        // Esc abandons the editing: the cards go back to the hand as it was shown
        {"cs\x1b", Entry::ConfirmQuit, "Ac 7d 7h Js Kc"},
        {"cvvvvvv\x1b", Entry::ConfirmQuit, "Ac 7d 7h Js Kc"},
        {"xbnm \x1b", Entry::ConfirmQuit, "Ac 7d 7h Js Kc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorFixture f;
        EXPECT_EQ(f.oneByOne(c.keys), c.want);
        EXPECT_EQ(f.hand(), c.hand);
        const bool played = c.want == Entry::OwnCardsCompletion;
        EXPECT_EQ(f.game.play.previousHandMode, played);
        EXPECT_EQ(f.game.table.ownCardsPending, played) << "the completion deal clears it, Esc at once";
        EXPECT_EQ(f.pc.text(5, 14, 2) == "  ", played) << "the table is cleared for the deal";
        // The cards in play are out of the deck: the dealt ones already, a chosen one now.
        for (int i = 1; i <= 5; ++i) EXPECT_FALSE(f.game.table.deck.available(f.game.table.hand.slot(i))) << i;
        for (int i = 6; i <= 10; ++i) EXPECT_EQ(f.game.table.hand.slot(i), dealt[i - 1]);
    }
}

TEST(CardEditor, ChosenCardsAreMarkedDealtEvenWhenTheDeckStillHadThem) {
    EditorFixture f;
    // 3c and 4h were never dealt; both leave the deck once the hand is played. 4s, which
    // is not chosen, stays in it.
    ASSERT_TRUE(f.game.table.deck.available(cardFromText("3c")));
    ASSERT_TRUE(f.game.table.deck.available(cardFromText("4h")));
    EXPECT_EQ(f.oneByOne("vvcsvvvvvvvvvv\r"), Entry::OwnCardsCompletion);
    EXPECT_EQ(f.hand(), "3c 4h 7h Js Kc");
    for (const char* card : {"3c", "4h", "7h", "Js", "Kc", "Ac", "7d", "2d", "5d"}) {
        EXPECT_FALSE(f.game.table.deck.available(cardFromText(card))) << card;
    }
    EXPECT_TRUE(f.game.table.deck.available(cardFromText("4s")));
}

}  // namespace
}  // namespace dw::test
