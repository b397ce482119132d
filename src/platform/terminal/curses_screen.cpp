#include "platform/terminal/curses_screen.hpp"

#include <curses.h>

#include <cstdio>
#include <cwchar>

#include "platform/terminal/terminal_type.hpp"

namespace dw {

namespace {

constexpr int tooSmallCheckMilliseconds = 50;

bool largeEnough() { return LINES >= TextScreen::rows && COLS >= TextScreen::columns; }

void showTooSmall() {
    char text[160];
    std::snprintf(text, sizeof text, "DEALWISE needs a terminal of at least %d x %d; this one is %d x %d.",
                  TextScreen::columns, TextScreen::rows, COLS, LINES);
    erase();
    attrset(A_NORMAL);
    mvaddnstr(0, 0, text, COLS);
    refresh();
}

}  // namespace

CursesScreen::CursesScreen(TerminalSession& session)
    : session_(session), depth_(colourRefused() ? ColorDepth::None : colorDepthFor(has_colors(), COLORS)) {
    for (int glyph = 0; glyph < 256; ++glyph) {
        GlyphChoice choice = chooseGlyph(static_cast<unsigned char>(glyph), session.utf8());
        // A glyph the terminal's character tables give another width would shift the row.
        if (choice.kind == GlyphChoice::Kind::Unicode && wcwidth(static_cast<wchar_t>(choice.codePoint)) != 1) {
            choice = fallbackGlyph(static_cast<unsigned char>(glyph));
        }
        glyphs_[static_cast<std::size_t>(glyph)] = choice;
    }
    for (int foreground = 0; foreground < 16; ++foreground) {
        for (int background = 0; background < 8; ++background) {
            styles_[static_cast<std::size_t>(foreground * 8 + background)] = styleFor(depth_, foreground, background);
        }
    }
}

void CursesScreen::attend() {
    for (;;) {
        if (session_.takeRedrawRequest()) fullRedraw_ = true;
        if (shutdownRequested() || largeEnough()) break;
        waitUntilLargeEnough();
    }
    if (!fullRedraw_ || !presented_ || shutdownRequested()) return;
    startFullRedraw();
    for (int row = 1; row <= TextScreen::rows; ++row) {
        for (int column = 1; column <= TextScreen::columns; ++column) drawCell(row, column, shown_.cell(row, column));
    }
    fullRedraw_ = false;
    refresh();
}

void CursesScreen::present(const TextScreen& screen) {
    attend();
    if (shutdownRequested()) return;
    const bool all = fullRedraw_;
    if (all) startFullRedraw();
    for (int row = 1; row <= TextScreen::rows; ++row) {
        for (int column = 1; column <= TextScreen::columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            if (all || cell != shown_.cell(row, column)) drawCell(row, column, cell);
        }
    }
    shown_ = screen;
    presented_ = true;
    fullRedraw_ = false;
    refresh();
}

void CursesScreen::waitUntilLargeEnough() {
    showTooSmall();
    while (!largeEnough() && !shutdownRequested()) {
        // A resize or a stop arrives as a signal, which ends the nap early.
        napms(tooSmallCheckMilliseconds);
        if (session_.takeRedrawRequest() && !largeEnough()) showTooSmall();
    }
    // Keys typed at the message were typed blind; the game should not act on them.
    flushinp();
    fullRedraw_ = true;
}

void CursesScreen::startFullRedraw() {
    top_ = (LINES - TextScreen::rows) / 2;
    left_ = (COLS - TextScreen::columns) / 2;
    attrset(A_NORMAL);
    erase();
    clearok(curscr, TRUE);
}

short CursesScreen::pairFor(int foreground, int background) {
    if (depth_ == ColorDepth::None) return 0;
    const auto index = static_cast<std::size_t>(foreground * 8 + background);
    if (pairs_[index] == 0 && nextPair_ < COLOR_PAIRS) {
        init_pair(nextPair_, styles_[index].foreground, styles_[index].background);
        pairs_[index] = nextPair_++;
    }
    return pairs_[index];
}

void CursesScreen::drawCell(int row, int column, const Cell& cell) {
    const int foreground = cell.foreground & 15;
    const int background = cell.background & 7;
    const CellStyle& style = styles_[static_cast<std::size_t>(foreground * 8 + background)];
    const attr_t attributes = (style.bold ? A_BOLD : A_NORMAL) | (style.reverse ? A_REVERSE : A_NORMAL);
    const short pair = pairFor(foreground, background);
    const GlyphChoice& glyph = glyphs_[cell.glyph];
    const int y = top_ + row - 1;
    const int x = left_ + column - 1;
    // The bottom-right cell of a terminal exactly 80 x 25 reports an error (the cursor cannot
    // move past it) although it is drawn, so the results are not errors worth acting on.
    switch (glyph.kind) {
        case GlyphChoice::Kind::Unicode: {
            const wchar_t text[2] = {static_cast<wchar_t>(glyph.codePoint), L'\0'};
            cchar_t wide{};
            setcchar(&wide, text, attributes, pair, nullptr);
            (void)mvadd_wch(y, x, &wide);
            break;
        }
        case GlyphChoice::Kind::LineDrawing:
            (void)mvaddch(y, x, NCURSES_ACS(glyph.letter) | attributes | static_cast<chtype>(COLOR_PAIR(pair)));
            break;
        case GlyphChoice::Kind::Ascii:
            (void)mvaddch(y, x,
                          static_cast<unsigned char>(glyph.letter) | attributes | static_cast<chtype>(COLOR_PAIR(pair)));
            break;
    }
}

}  // namespace dw
