#pragma once
// The display of the real PC: the game's 80 x 25 cells on the terminal through curses, in the
// middle of a larger terminal, in the PC's colours as near as the terminal allows.
#include <array>

#include "platform/platform.hpp"
#include "platform/terminal/cell_style.hpp"
#include "platform/terminal/glyph_choice.hpp"
#include "platform/terminal/terminal_session.hpp"

namespace dw {

class CursesScreen : public Display {
public:
    explicit CursesScreen(TerminalSession& session);
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    // Draws the cells that changed since the last call, in one refresh.
    void present(const TextScreen& screen) override;

    // Catches up with what happened to the terminal (a stop and continue, a resize) by drawing
    // all of it again, and waits here, saying why, while the terminal is smaller than 80 x 25.
    // Every device calls it before it waits, so the game never runs on an unseen screen.
    // Returns at once, whatever the size, when the program is asked to end.
    void attend();

private:
    void waitUntilLargeEnough();
    void startFullRedraw();
    void drawCell(int row, int column, const Cell& cell);
    short pairFor(int foreground, int background);

    TerminalSession& session_;
    ColorDepth depth_;
    std::array<GlyphChoice, 256> glyphs_{};
    std::array<CellStyle, 128> styles_{};  // by foreground * 8 + background
    std::array<short, 128> pairs_{};       // 0 until the pair is first used
    short nextPair_ = 1;
    TextScreen shown_;          // what the terminal shows, and what a redraw draws again
    bool presented_ = false;    // nothing to redraw before the first present
    bool fullRedraw_ = true;
    int top_ = 0;               // where row 1, column 1 sits on the terminal
    int left_ = 0;
};

}  // namespace dw
