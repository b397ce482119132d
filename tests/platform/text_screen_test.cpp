#include <gtest/gtest.h>

#include <array>
#include <random>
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

// The screen as the PC writes it, one cell at a time: a model of its own that the screen's
// writing must match.
struct CellByCell {
    std::array<Cell, TextScreen::rows * TextScreen::columns> cells{};
    int row = 1, column = 1;
    unsigned char foreground = 7, background = 0;

    CellByCell() { cells.fill(Cell{' ', 0, 7}); }
    Cell& at(int r, int c) { return cells[static_cast<std::size_t>((r - 1) * TextScreen::columns + c - 1)]; }
    void lineEnd() {
        column = 1;
        if (row < TextScreen::rows) {
            ++row;
            return;
        }
        std::copy(cells.begin() + TextScreen::columns, cells.end(), cells.begin());
        std::fill(cells.end() - TextScreen::columns, cells.end(), Cell{' ', foreground, background});
    }
    void print(const std::string& text) {
        for (char c : text) {
            if (column > TextScreen::columns) lineEnd();
            at(row, column++) = Cell{static_cast<unsigned char>(c), foreground, background};
        }
    }
};

void expectSameScreen(const TextScreen& screen, CellByCell& model) {
    for (int r = 1; r <= TextScreen::rows; ++r) {
        for (int c = 1; c <= TextScreen::columns; ++c) {
            ASSERT_EQ(screen.cell(r, c), model.at(r, c)) << "row " << r << " column " << c;
        }
    }
    EXPECT_EQ(screen.cursorRow(), model.row);
    EXPECT_EQ(screen.cursorColumn(), model.column);
}

// Texts of every length from 0 to 90 at random places, in random colours, over what earlier
// ones left: every cell, the cursor, and whether the screen counted a change, as the cell by
// cell writing has them. Lengths past the row's end wrap, and at row 25 scroll.
TEST(TextScreen, PrintsOfEveryLengthMatchCellByCellWriting) {
    std::mt19937 random(7);
    TextScreen screen;
    CellByCell model;
    screen.setColor(0, 7);
    model.foreground = 0;
    model.background = 7;
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        const int row = static_cast<int>(random() % TextScreen::rows) + 1;
        const int column = static_cast<int>(random() % TextScreen::columns) + 1;
        const std::size_t length = random() % 91;
        // Few glyphs and few colours, so that many prints rewrite what is already there.
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text.push_back("ab \xC4"[random() % 4]);
        const int foreground = static_cast<int>(random() % 2), background = 7;
        screen.setColor(foreground, background);
        model.foreground = static_cast<unsigned char>(foreground);
        model.background = static_cast<unsigned char>(background);

        const CellByCell before = model;
        const auto generation = screen.generation();
        model.row = row;
        model.column = column;
        model.print(text);
        screen.printAt(row, column, text);
        expectSameScreen(screen, model);
        const bool changed = model.cells != before.cells;
        EXPECT_EQ(screen.generation() != generation, changed) << "length " << length;
    }
}

// Every other row full of blue 'x's, and black on light grey to write with: whatever a
// write leaves of them, and in which colours, shows.
void stripeInBlueThenTakeBlack(TextScreen& screen) {
    screen.setColor(1, 7);
    for (int row = 1; row <= TextScreen::rows; row += 2) screen.printAt(row, 1, std::string(80, 'x'));
    screen.setColor(0, 7);
}

// A fill is the prints of its rows, wherever it lands: inside the screen, against its edges
// (clamped, wrapped and scrolled as the prints are) and over cells that already hold it.
TEST(TextScreen, AFillIsThePrintsOfItsRows) {
    struct Case {
        int top, left, height, width;
    };
    const Case cases[] = {
        {4, 13, 6, 9}, {1, 1, 25, 80}, {10, 72, 3, 9}, {23, 5, 5, 3}, {0, 0, 2, 4},  {5, 80, 2, 1},  {7, 3, 1, 17},
        {7, 3, 1, 16}, {7, 3, 1, 8},   {7, 3, 1, 2},   {9, 40, 4, 0}, {9, 40, 0, 4}, {2, 60, 1, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << "," << c.left << " " << c.height << "x" << c.width);
        TextScreen filled;
        TextScreen printed;
        for (TextScreen* screen : {&filled, &printed}) stripeInBlueThenTakeBlack(*screen);
        const auto generation = filled.generation();
        filled.fill(c.top, c.left, c.height, c.width, ' ');
        const std::string line(static_cast<std::size_t>(std::max(c.width, 0)), ' ');
        for (int row = c.top; row < c.top + c.height; ++row) printed.printAt(row, c.left, line);
        EXPECT_TRUE(filled.sameContent(printed));
        EXPECT_EQ(filled.generation() != generation, c.height > 0 && c.width > 0);

        const auto again = filled.generation();
        filled.fill(c.top, c.left, c.height, c.width, ' ');
        printed.fill(c.top, c.left, c.height, c.width, ' ');
        EXPECT_TRUE(filled.sameContent(printed));
        if (c.top >= 1 && c.left >= 1 && c.top + c.height - 1 <= TextScreen::rows &&
            c.left + c.width - 1 <= TextScreen::columns) {
            EXPECT_EQ(filled.generation(), again) << "the same cells again are no change";
        }
    }
}

TEST(TextScreen, ClearChangesTheScreenOnlyWhenACellIsNotBlankAlready) {
    TextScreen screen;
    screen.setColor(0, 7);
    screen.clear();
    screen.printAt(12, 40, "x");
    screen.printAt(12, 40, " ");
    const auto blank = screen.generation();
    screen.clear();
    EXPECT_EQ(screen.generation(), blank) << "the screen was blank again";

    screen.printAt(25, 80, "x");
    screen.clear();
    EXPECT_GT(screen.generation(), blank) << "the last cell alone";
    for (int row = 1; row <= TextScreen::rows; ++row) EXPECT_EQ(screen.rowText(row), std::string(80, ' '));
    EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 0, 7}));

    const auto cleared = screen.generation();
    screen.setColor(1, 7);
    screen.clear();
    EXPECT_GT(screen.generation(), cleared) << "blanks in another colour";
    EXPECT_EQ(screen.cell(13, 1), (Cell{' ', 1, 7}));
}

// A screen drawn over the table and the table given back: every cell, the cursor and the
// colours as they were, and a change the backend sees even though the copy is older.
TEST(TextScreen, ACopyRestoredIsTheScreenAsItWasAndANewGeneration) {
    TextScreen screen;
    screen.setColor(1, 7);
    screen.printAt(10, 15, "HOLD");
    screen.setColor(4, 7);
    screen.locate(13, 36);
    const TextScreen saved = screen;
    screen.setColor(0, 7);
    screen.clear();
    screen.printAt(2, 3, "All 32 holds");
    const std::uint64_t drawn = screen.generation();
    screen.restore(saved);
    EXPECT_TRUE(screen.sameContent(saved));
    EXPECT_EQ(screen.textAt(10, 15, 4), "HOLD");
    EXPECT_EQ(screen.pen(), saved.pen());
    EXPECT_GT(screen.generation(), drawn);
}

}  // namespace
}  // namespace dw::test
