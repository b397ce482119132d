#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_pc.hpp"
#include "presentation/card_painter.hpp"
#include "presentation/styles.hpp"
#include "presentation/frame_recorder.hpp"
#include "state/game.hpp"

namespace dw::test {
namespace {

// Glyphs of the card frame and the suits, as they appear in rowText.
const std::string top = "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF";
const std::string bottom = "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9";
const std::string middle = "\xB3      \xB3";
constexpr char club = 5, spade = 6, diamond = 4, heart = 3;

Game tableGame(SoundLevel level = SoundLevel::All) {
    Game game;
    game.pacing.delayUnit = game.pacing.measuredDelayUnit = 1000;
    game.pacing.speedFactor = 0.35f;
    game.pacing.soundLevel = level;
    return game;
}

void paint(Game& game, Platform& pc, Card card, int position) { paintCard(game, pc, position, card); }

std::string withGlyph(std::string text, std::size_t at, char glyph) {
    text[at] = glyph;
    return text;
}

TEST(CardPainter, PositionsOfTheCardsTheirHoldMarksAndPointers) {
    struct Case {
        int position, left, holdMark, pointer;
    };
    const Case cases[] = {{1, 13, 15, 17}, {2, 25, 27, 29}, {3, 37, 39, 41}, {4, 49, 51, 53}, {5, 61, 63, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(cardLeftColumn(c.position), c.left);
        EXPECT_EQ(holdMarkColumn(c.position), c.holdMark);
        EXPECT_EQ(pointerColumn(c.position), c.pointer);
    }
    EXPECT_EQ(holdMarkRow, 10);
    EXPECT_EQ(pointerRow, 11);
}

// Rows 5 and 8 of a face from its left frame column, eight cells: the frame line, the
// corner marks between, the frame line.
TEST(CardPainter, FacesShowTheirLabelsAndSuitsInTheCorners) {
    struct Case {
        const char* name;
        Card card;
        int position;
        std::string upper, lower;
        bool red;
    };
    const Case cases[] = {
        {"ace of clubs", 1, 1, withGlyph("\xB3" "A    ?\xB3", 6, club), withGlyph("\xB3?    A\xB3", 1, club), false},
        {"ten of hearts", 49, 2, withGlyph("\xB3" "10   ?\xB3", 6, heart), withGlyph("\xB3?   10\xB3", 1, heart), true},
        {"ten of spades", 23, 5, withGlyph("\xB3" "10   ?\xB3", 6, spade), withGlyph("\xB3?   10\xB3", 1, spade), false},
        {"seven of diamonds", 33, 3, withGlyph("\xB3" "7    ?\xB3", 6, diamond), withGlyph("\xB3?    7\xB3", 1, diamond), true},
        {"two of spades", 15, 4, withGlyph("\xB3" "2    ?\xB3", 6, spade), withGlyph("\xB3?    2\xB3", 1, spade), false},
        {"queen of diamonds", 38, 5, withGlyph("\xB3Q    ?\xB3", 6, diamond), withGlyph("\xB3?    Q\xB3", 1, diamond), true},
        {"king of hearts", 52, 1, withGlyph("\xB3K    ?\xB3", 6, heart), withGlyph("\xB3?    K\xB3", 1, heart), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPc pc;
        Game game = tableGame();
        pc.screen().setColor(color::blue, color::lightGrey);  // whatever the screen left
        paint(game, pc.platform(), c.card, c.position);
        const int left = cardLeftColumn(c.position);
        EXPECT_EQ(pc.text(4, left, 8), top);
        EXPECT_EQ(pc.text(5, left, 8), c.upper);
        EXPECT_EQ(pc.text(6, left, 8), middle);
        EXPECT_EQ(pc.text(7, left, 8), middle);
        EXPECT_EQ(pc.text(8, left, 8), c.lower);
        EXPECT_EQ(pc.text(9, left, 8), bottom);

        const TextScreen& screen = pc.screen();
        const int mark = c.red ? color::red : color::black;
        for (int row : {5, 8}) {
            for (int column = left + 1; column <= left + 6; ++column) {
                if (screen.cell(row, column).glyph == ' ') continue;
                EXPECT_EQ(screen.cell(row, column).foreground, mark) << "row " << row << " column " << column;
            }
        }
        for (int row = 4; row <= 9; ++row) {
            EXPECT_EQ(screen.cell(row, left).foreground, color::black) << "the frame is black";
            EXPECT_EQ(screen.cell(row, left + 7).foreground, color::black);
            for (int column = left; column <= left + 8; ++column) {
                EXPECT_EQ(screen.cell(row, column).background, color::lightGrey);
            }
        }
        EXPECT_EQ(screen.foreground(), color::black);
        EXPECT_EQ(screen.background(), color::lightGrey);
    }
}

TEST(CardPainter, RepaintingBlanksTheOldFaceAndLeavesTheOthersAlone) {
    HeadlessPc pc;
    Game game = tableGame();
    pc.screen().setColor(color::black, color::lightGrey);
    paint(game, pc.platform(), 49, 1);  // ten of hearts
    paint(game, pc.platform(), 10, 2);  // ten of clubs
    paint(game, pc.platform(), 40, 3);  // ace of hearts
    // Something in the gap to the right of card 2: the blanking covers its first column.
    pc.screen().printAt(6, cardLeftColumn(2) + 8, "x");
    const TextScreen before = pc.screen();

    paint(game, pc.platform(), 13, 2);  // king of clubs over the ten
    const int left = cardLeftColumn(2);
    EXPECT_EQ(pc.text(5, left, 8), withGlyph("\xB3K    ?\xB3", 6, club));
    EXPECT_EQ(pc.text(8, left, 8), withGlyph("\xB3?    K\xB3", 1, club));
    EXPECT_EQ(pc.text(6, left + 8, 1), " ");
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            if (row >= 4 && row <= 9 && column >= left && column <= left + 8) continue;
            EXPECT_EQ(pc.screen().cell(row, column), before.cell(row, column)) << row << "," << column;
        }
    }
}

TEST(CardPainter, BlanksPausesThenPaintsAndClicksOnlyAtAll) {
    for (SoundLevel level : {SoundLevel::Off, SoundLevel::Some, SoundLevel::All}) {
        SCOPED_TRACE(static_cast<int>(level));
        RecordedPc rec;
        Game game = tableGame(level);
        rec.screen().setColor(color::black, color::lightGrey);
        rec.screen().printAt(5, 26, "old face");
        paint(game, rec.platform, 13, 2);
        rec.platform.present();
        // The first frame shown is the blanked area, a paced unit (351 passes) before the face.
        ASSERT_GE(rec.recorder.frames.size(), 2u);
        const Frame& blanked = rec.recorder.frames.front();
        EXPECT_EQ(blanked.screen.textAt(5, 25, 9), "         ");
        EXPECT_EQ(blanked.screen.textAt(4, 25, 9), "         ");
        const Frame& face = rec.recorder.frames[1];
        EXPECT_EQ(face.screen.textAt(4, 25, 8), top);
        EXPECT_NEAR(face.time - blanked.time, 0.351, 1e-6);

        const auto& tones = rec.pc.speaker.tones;
        if (level == SoundLevel::All) {
            ASSERT_EQ(tones.size(), 2u);
            EXPECT_EQ(tones[0].hertz, 600);
            EXPECT_NEAR(tones[0].start, 0.351, 1e-6) << "clicked once the face was painted";
        } else {
            EXPECT_TRUE(tones.empty());
        }
        // And a second paced unit after the click.
        EXPECT_GE(rec.pc.clock.now(), 0.702);
    }
}

}  // namespace
}  // namespace dw::test
