#include <gtest/gtest.h>

#include <string>

#include "platform/text_screen.hpp"

namespace dw::test {
namespace {

TEST(TextScreen, PrintLeavesTheTailOfALongerText) {
    TextScreen screen;
    screen.setColor(1, 7);
    screen.printAt(13, 35, "   NOTHING   ");
    screen.printAt(13, 35, "  X");
    EXPECT_EQ(screen.textAt(13, 35, 13), "  XNOTHING   ");
    EXPECT_EQ(screen.cell(13, 37).foreground, 1);
    EXPECT_EQ(screen.cell(13, 37).background, 7);
}

TEST(TextScreen, ClearUsesTheCurrentBackgroundAndHomesTheCursor) {
    TextScreen screen;
    screen.printAt(5, 5, "x");
    screen.setColor(0, 7);
    screen.clear();
    EXPECT_EQ(screen.cell(5, 5), (Cell{' ', 0, 7}));
    EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 0, 7}));
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(TextScreen, LineEndsMoveDownAndScrollPastTheLastRow) {
    TextScreen screen;
    screen.setColor(0, 7);
    screen.clear();
    for (int line = 1; line <= 26; ++line) screen.printLine("line " + std::to_string(line));
    // 26 line ends from row 1: the screen scrolled twice, so "line 3" is now on top.
    EXPECT_EQ(screen.textAt(1, 1, 6), "line 3");
    EXPECT_EQ(screen.textAt(24, 1, 7), "line 26");
    EXPECT_EQ(screen.textAt(25, 1, 7), "       ");
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cell(25, 1).background, 7);
}

TEST(TextScreen, TextPastColumnEightyWrapsToTheNextRow) {
    TextScreen screen;
    screen.printAt(3, 78, "abcde");
    EXPECT_EQ(screen.textAt(3, 78, 3), "abc");
    EXPECT_EQ(screen.textAt(4, 1, 2), "de");
}

TEST(TextScreen, ControlBytesAreStoredAsGlyphs) {
    TextScreen screen;
    screen.printAt(1, 1, std::string{"\x03\x0d\x1b", 3});
    EXPECT_EQ(screen.cell(1, 1).glyph, 3);
    EXPECT_EQ(screen.cell(1, 2).glyph, 13);
    EXPECT_EQ(screen.cell(1, 3).glyph, 27);
    EXPECT_EQ(screen.cursorRow(), 1);
}

TEST(TextScreen, GenerationMovesOnlyWhenACellChanges) {
    TextScreen screen;
    screen.printAt(1, 74, "12:00");
    const auto before = screen.generation();
    screen.printAt(1, 74, "12:00");
    EXPECT_EQ(screen.generation(), before);
    screen.printAt(1, 74, "12:01");
    EXPECT_GT(screen.generation(), before);
    const auto afterPrint = screen.generation();
    screen.setColor(4, 7);
    screen.printAt(1, 74, "12:01");
    EXPECT_GT(screen.generation(), afterPrint) << "a colour change is a change";
}

// A drawing that puts the pen back leaves no trace on what is written next: not even a row
// filled to its last column, whose next character wraps to the next row.
TEST(TextScreen, APenPutBackCarriesOnAsIfNothingHadBeenDrawn) {
    TextScreen screen;
    screen.setColor(4, 7);
    screen.printAt(3, 1, std::string(TextScreen::columns, '-'));
    const Pen pen = screen.pen();
    EXPECT_EQ(pen, (Pen{3, TextScreen::columns + 1, 4, 7}));

    screen.setColor(1, 0);
    screen.printAt(21, 2, "elsewhere");
    screen.restorePen(pen);
    screen.print("X");
    EXPECT_EQ(screen.cell(4, 1), (Cell{'X', 4, 7}));
    EXPECT_EQ(screen.cell(3, 80).glyph, '-');
}

}  // namespace
}  // namespace dw::test
