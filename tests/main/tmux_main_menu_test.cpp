// The real binary in a real terminal: tmux at exactly 80 x 25, TERM=xterm-256color, UTF-8.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/tmux_pane.hpp"

namespace dw::test {
namespace {

const std::string binary = DEALWISE_BINARY_DIR "/dealwise";

// The 256-colour numbers of the PC's colours on this terminal.
constexpr int blue = 19;
constexpr int red = 124;
constexpr int lightGrey = 248;

constexpr const char* holdPrompt = "Press the spacebar to play the hand";

int characterCount(std::string_view utf8) {
    int count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

class TmuxMainMenu : public testing::Test {
protected:
    void SetUp() override {
        if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
        pane = std::make_unique<TmuxPane>(80, 25);
    }

    void reachMainMenu() {
        pane->startGame(binary);
        ASSERT_TRUE(walkToMainMenu(*pane)) << pane->snapshot().dump();
    }

    // The game has ended, the shell has its prompt back, and the terminal is as it was.
    void expectTerminalGivenBack(const std::string& status) {
        // Rows read padded with blanks, so the blank after the status ends the number.
        const std::string report = "EXITED " + status + " ";
        ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().rowStartingWith(report) != 0; }, 5))
            << pane->snapshot().dump();
        ASSERT_TRUE(TmuxPane::waitFor([&] { return !pane->readFile("after").empty(); }, 5));
        EXPECT_EQ(pane->readFile("after"), pane->readFile("before")) << "terminal modes not restored";
        EXPECT_EQ(pane->format("#{alternate_on}"), "0") << "still on the game's screen";
        EXPECT_EQ(pane->format("#{cursor_flag}"), "1") << "cursor left hidden";
        EXPECT_EQ(pane->format("#{keypad_cursor_flag}#{keypad_flag}"), "00") << "keypad left in the game's mode";
        const PaneSnapshot after = pane->snapshot();
        EXPECT_TRUE(after.row(after.rowStartingWith(report) + 1).starts_with(TmuxPane::prompt))
            << "no prompt after the game:\n" << after.dump();
        // Nothing written to standard error while the game ran, and no sanitizer report.
        EXPECT_FALSE(after.contains("dealwise:")) << after.dump();
        EXPECT_FALSE(after.contains("Sanitizer")) << after.dump();
    }

    std::unique_ptr<TmuxPane> pane;
};

TEST_F(TmuxMainMenu, ShowsTheMenuAndQuitsWithEscAndY) {
    reachMainMenu();
    const PaneSnapshot menu = pane->snapshot();

    struct Text {
        int row, column;
        std::string text;
    };
    const Text texts[] = {
        {3, 24, "╒══════════════════════════════╕"},
        {4, 24, "│                              │"},
        {5, 24, "│           DEALWISE           │"},
        {6, 24, "│         Version 2.2          │"},
        {8, 24, "╘══════════════════════════════╛"},
        {11, 26, " *    SELECT BY NUMBER    *"},
        {14, 26, "1. Computer plays Video Poker"},
        {16, 26, "2. You play Video Poker"},
        {18, 26, "3. Review instructions"},
        {21, 36, "Sound on "},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(menu.text(t.row, t.column, characterCount(t.text)), t.text) << menu.dump();
    }

    struct Colour {
        int row, column;
        std::optional<int> foreground;  // none for blanks, whose foreground does not show
        int background;
        const char* what;
    };
    const Colour colours[] = {
        {3, 24, blue, lightGrey, "frame"},
        {5, 36, red, lightGrey, "banner"},
        {14, 26, blue, lightGrey, "menu"},
        {21, 36, lightGrey, red, "the S of Sound"},
        {21, 37, blue, lightGrey, "ound on"},
        {14, 28, std::nullopt, lightGrey, "a blank between words"},
    };
    for (const Colour& c : colours) {
        SCOPED_TRACE(c.what);
        const PaneCell& cell = menu.cell(c.row, c.column);
        if (c.foreground) {
            EXPECT_EQ(cell.foreground, *c.foreground);
        }
        EXPECT_EQ(cell.background, c.background);
    }

    pane->press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains("QUIT VIDEO POKER ?"); }, 3))
        << pane->snapshot().dump();
    pane->press("y");
    expectTerminalGivenBack("0");
}

// Enter reaches the game as 13 (curses would turn it into a line feed), which the menu takes
// as "2": the player's own game, whose table has the jackpot line.
TEST_F(TmuxMainMenu, EnterStartsThePlayersGame) {
    reachMainMenu();
    pane->press("Enter");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains("JACKPOT = 4000 COINS"); }, 5))
        << pane->snapshot().dump();
    // Keys typed while the cards are dealt, and for a moment after the prompts show, are
    // thrown away.
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains(holdPrompt); }, 10))
        << pane->snapshot().dump();
    ASSERT_TRUE(waitUntilHoldsAreRead(*pane)) << pane->snapshot().dump();
    pane->press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains("QUIT VIDEO POKER ?"); }, 5))
        << pane->snapshot().dump();
    pane->press("Y");
    expectTerminalGivenBack("0");
}

// SIGTERM at an idle menu, and in play once the sound and joystick devices are open (which
// must not have taken the signal over).
TEST_F(TmuxMainMenu, SigtermRestoresTheTerminal) {
    struct Case {
        const char* what;
        bool inPlay;
    };
    const Case cases[] = {{"at the main menu", false}, {"at the hold prompt", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pane = std::make_unique<TmuxPane>(80, 25);
        reachMainMenu();
        if (c.inPlay) {
            pane->press("2");
            ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains(holdPrompt); }, 10))
                << pane->snapshot().dump();
        }
        const pid_t game = pane->gamePid();
        ASSERT_GT(game, 0);
        ASSERT_EQ(kill(game, SIGTERM), 0);
        expectTerminalGivenBack("143");
    }
}

TEST_F(TmuxMainMenu, CtrlZGivesTheTerminalBackAndFgRedraws) {
    pane->startGame(binary, "xterm-256color", "C.UTF-8", false);
    ASSERT_TRUE(walkToMainMenu(*pane)) << pane->snapshot().dump();

    pane->press("C-z");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->format("#{alternate_on}") == "0"; }, 3));
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains("Stopped"); }, 3)) << pane->snapshot().dump();
    pane->typeLine("stty -g > stopped");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return !pane->readFile("stopped").empty(); }, 3));
    EXPECT_EQ(pane->readFile("stopped"), pane->readFile("before")) << "terminal modes not given back while stopped";

    pane->typeLine("fg");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return showsMainMenu(pane->snapshot()); }, 3)) << pane->snapshot().dump();
    EXPECT_EQ(pane->snapshot().text(5, 24, 32), "│           DEALWISE           │") << "not all redrawn";

    // Still playing after the stop: the keys work.
    pane->press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains("QUIT VIDEO POKER ?"); }, 3));
    pane->press("y");
    // The next command once the shell asks for it: typed earlier, it would land in the
    // middle of the game's way out.
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().lastRowShown() == "dw$"; }, 5))
        << pane->snapshot().dump();
    pane->typeLine("echo \"EXIT\"\"ED $?\"; stty -g > after");
    expectTerminalGivenBack("0");
}

// A game stopped (by Ctrl-Z, or by SIGSTOP from outside) and then ended by a signal while
// it is stopped: once it is continued, in the foreground or in the background, it ends and
// leaves the terminal as it found it, the keypad too.
TEST_F(TmuxMainMenu, AStoppedGameEndedByASignalGivesTheTerminalBack) {
    struct Case {
        const char* what;
        bool stopFromOutside;   // SIGSTOP rather than Ctrl-Z
        std::string afterStop;  // typed at the shell's prompt once the game is stopped
    };
    // A job ended in the background is reported at the next prompt; `jobs` takes the report.
    const std::string inTheBackground = "bg; wait %1; set -- $?; jobs > /dev/null; (exit $1)";
    const Case cases[] = {
        {"Ctrl-Z, kill %1, fg", false, "kill %1; fg"},
        {"Ctrl-Z, kill %1, bg", false, "kill %1; " + inTheBackground},
        {"STOP, TERM, fg", true, "kill -TERM $(cat pid); fg"},
        {"STOP, TERM, bg", true, "kill -TERM $(cat pid); " + inTheBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pane = std::make_unique<TmuxPane>(80, 25);
        pane->startGame(binary, "xterm-256color", "C.UTF-8", false);
        ASSERT_TRUE(walkToMainMenu(*pane)) << pane->snapshot().dump();
        const pid_t game = pane->gamePid();
        ASSERT_GT(game, 0);
        if (c.stopFromOutside) {
            ASSERT_EQ(kill(game, SIGSTOP), 0);
        } else {
            pane->press("C-z");
        }
        // The shell's report; its prompt comes with it, and reads what is typed from then on.
        ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains("Stopped"); }, 30))
            << pane->snapshot().dump();
        // Stopped from outside, the game could not give the terminal back: it is still in the
        // game's modes, where Enter is no line end for the shell.
        pane->tmux({"send-keys", "-t", "dw", "-l", c.afterStop + "; echo \"EXIT\"\"ED $?\"; stty -g > after"});
        pane->press("C-j");
        expectTerminalGivenBack("143");
    }
}

// Ways to end the game during the start-up measurement (a busy loop on the clock): each must
// still give the terminal back, and the status says which signal it was.
TEST_F(TmuxMainMenu, EndingSignalsDuringStartUpRestoreTheTerminal) {
    struct Case {
        const char* what;
        std::function<void(pid_t)> end;
        const char* status;
    };
    const Case cases[] = {
        {"Ctrl-C", [&](pid_t) { pane->press("C-c"); }, "130"},
        {"hang-up", [](pid_t game) { kill(game, SIGHUP); }, "129"},
        {"Ctrl-\\", [&](pid_t) { pane->press("C-\\"); }, "131"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pane = std::make_unique<TmuxPane>(80, 25);
        pane->startGame(binary);
        ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().text(10, 33, 14) == "please wait..."; }, 5))
            << pane->snapshot().dump();
        const pid_t game = pane->gamePid();
        ASSERT_GT(game, 0);
        c.end(game);
        expectTerminalGivenBack(c.status);
    }
}

// Every signal whose default action ends a program, sent at the main menu: the game ends,
// gives the terminal back and exits with 128 + the signal. A few games run side by side
// (each start-up measurement keeps a core busy for its five seconds).
TEST_F(TmuxMainMenu, EveryEndingSignalRestoresTheTerminal) {
    const std::vector<int> signals{SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,  SIGXCPU,      SIGXFSZ,  SIGSYS,
                                   SIGTRAP, SIGPIPE, SIGIO,   SIGPWR,    SIGSTKFLT, SIGRTMIN, SIGRTMIN + 5, SIGRTMAX};
    constexpr std::size_t sideBySide = 4;
    for (std::size_t first = 0; first < signals.size(); first += sideBySide) {
        const std::size_t last = std::min(signals.size(), first + sideBySide);
        std::vector<std::unique_ptr<TmuxPane>> panes;
        for (std::size_t i = first; i < last; ++i) {
            panes.push_back(std::make_unique<TmuxPane>(80, 25));
            panes.back()->startGame(binary);
        }
        for (std::size_t i = first; i < last; ++i) {
            SCOPED_TRACE(signals[i]);
            pane = std::move(panes[i - first]);
            ASSERT_TRUE(walkToMainMenu(*pane, 30)) << pane->snapshot().dump();
            const pid_t game = pane->gamePid();
            ASSERT_GT(game, 0);
            ASSERT_EQ(kill(game, signals[i]), 0);
            expectTerminalGivenBack(std::to_string(128 + signals[i]));
        }
    }
}

// A CPU time limit reached during the start-up measurement, as it is met in earnest.
TEST_F(TmuxMainMenu, ACpuLimitReachedInTheStartUpGivesTheTerminalBack) {
    pane->typeLine("ulimit -S -t 1");
    pane->startGame(binary);
    // However slowly the second of processor time comes on a busy machine.
    ASSERT_TRUE(TmuxPane::waitFor([&] { return gameEnded(pane->snapshot()); }, 60)) << pane->snapshot().dump();
    expectTerminalGivenBack(std::to_string(128 + SIGXCPU));
}

// A crash cannot run the normal clean-up: the crash handler puts the modes back and leaves
// the game's screen, then the program dies of its signal as it would have.
TEST_F(TmuxMainMenu, ACrashStillGivesTheTerminalBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer build keeps its own crash handlers, which report the fault";
#endif
    struct Case {
        int signal;
        const char* status;
    };
    const Case cases[] = {{SIGSEGV, "139"}, {SIGABRT, "134"}, {SIGFPE, "136"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        pane = std::make_unique<TmuxPane>(80, 25);
        reachMainMenu();
        const pid_t game = pane->gamePid();
        ASSERT_GT(game, 0);
        ASSERT_EQ(kill(game, c.signal), 0);
        expectTerminalGivenBack(c.status);
    }
}

// Where the game cannot run, it says why and leaves the terminal as it was.
TEST_F(TmuxMainMenu, UnusableTerminalsAreRefusedCleanly) {
    struct Case {
        const char* what;
        std::string command;
        const char* message;
    };
    const Case cases[] = {
        {"unknown type", "TERM=nosuchterm " + binary, "dealwise: cannot drive a terminal of type 'nosuchterm'"},
        {"no cursor addressing", "TERM=dumb " + binary, "dealwise: a terminal of type 'dumb' cannot place the"},
        {"input not a terminal", "TERM=xterm-256color " + binary + " < /dev/null", "dealwise: needs a terminal"},
        {"no terminal type", "env -u TERM " + binary, "dealwise: TERM is not set"},
        // the type is named, but what it holds cannot drive the terminal
        {"a type with escapes", "TERM=\"$(printf 'x\\033[2J\\033]0;t\\007')\" " + binary,
         "dealwise: cannot drive a terminal of type 'x\\x1b[2J\\x1b]0;t\\x07'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pane = std::make_unique<TmuxPane>(200, 25);  // wide enough that the message does not wrap
        pane->typeLine("cd " + pane->dir() + " && stty -g > before; " + c.command +
                       "; echo \"EXIT\"\"ED $?\"; stty -g > after");
        ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().rowStartingWith("EXITED 1 ") != 0; }, 5))
            << pane->snapshot().dump();
        const PaneSnapshot after = pane->snapshot();
        EXPECT_TRUE(after.row(after.rowStartingWith("EXITED ") - 1).starts_with(c.message)) << after.dump();
        EXPECT_EQ(pane->readFile("after"), pane->readFile("before"));
    }
}

// A game whose log cannot be opened (a runtime directory where nobody can create a file)
// still plays, and says at the end that what was written to standard error was lost.
TEST_F(TmuxMainMenu, ALogThatCannotBeKeptIsToldOf) {
    pane->typeLine("cd " + pane->dir() + " && XDG_RUNTIME_DIR=/proc TERM=xterm-256color LC_ALL=C.UTF-8 " + binary +
                   "; echo \"EXIT\"\"ED $?\"");
    ASSERT_TRUE(walkToMainMenu(*pane, 15)) << pane->snapshot().dump();
    pane->press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains("QUIT VIDEO POKER ?"); }, 3));
    pane->press("y");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().rowStartingWith("EXITED 0 ") != 0; }, 5))
        << pane->snapshot().dump();
    // The note is wider than the pane: its start is on a row of its own.
    const PaneSnapshot after = pane->snapshot();
    EXPECT_NE(after.rowStartingWith("dealwise: anything written to standard error while the game ran was lost"), 0)
        << after.dump();
}

// Sizes other than 80 x 25: a larger terminal shows the screen in its middle; a smaller one
// says why nothing happens, and the game goes on once the terminal is large enough.
TEST_F(TmuxMainMenu, OtherTerminalSizes) {
    pane = std::make_unique<TmuxPane>(100, 31);
    pane->startGame(binary);
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().text(13, 43, 14) == "please wait..."; }, 5))
        << "not centred:\n" << pane->snapshot().dump();
    EXPECT_EQ(pane->snapshot().cell(13, 11).background, lightGrey) << "the screen's left edge";
    EXPECT_EQ(pane->snapshot().cell(13, 10).background, -1) << "outside the screen";

    pane->resize(70, 20);
    ASSERT_TRUE(TmuxPane::waitFor([&] {
        return pane->snapshot().row(1).starts_with("DEALWISE needs a terminal of at least 80 x 25; this one is 70 x 20.");
    }, 3)) << pane->snapshot().dump();

    pane->resize(80, 25);
    ASSERT_TRUE(walkToMainMenu(*pane)) << pane->snapshot().dump();
    pane->press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains("QUIT VIDEO POKER ?"); }, 3));
    pane->press("y");
    expectTerminalGivenBack("0");
}

// NO_COLOR set: the same screen, and not one cell in a colour (the light grey background is
// shown reversed instead, which capture does not tell apart).
TEST_F(TmuxMainMenu, NoColorDrawsTheMenuWithoutColour) {
    pane->typeLine("export NO_COLOR=1");
    reachMainMenu();
    const PaneSnapshot menu = pane->snapshot();
    EXPECT_EQ(menu.text(5, 24, 32), "│           DEALWISE           │") << menu.dump();
    EXPECT_EQ(menu.text(14, 26, 29), "1. Computer plays Video Poker");
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const PaneCell& cell = menu.cell(row, column);
            ASSERT_EQ(cell.foreground, -1) << "row " << row << " column " << column << "\n" << menu.dump();
            ASSERT_EQ(cell.background, -1) << "row " << row << " column " << column << "\n" << menu.dump();
        }
    }
    pane->press("Escape");
    ASSERT_TRUE(TmuxPane::waitFor([&] { return pane->snapshot().contains("QUIT VIDEO POKER ?"); }, 3))
        << pane->snapshot().dump();
    pane->press("y");
    expectTerminalGivenBack("0");
}

// Where the locale is not UTF-8, frames come from the terminal's line-drawing set and the
// suits are letters; nothing outside ASCII reaches the terminal.
TEST_F(TmuxMainMenu, PlainLocaleDrawsWithFallbackGlyphs) {
    pane->startGame(binary, "xterm-256color", "C");
    ASSERT_TRUE(TmuxPane::waitFor([&] {
        return pane->snapshot().text(23, 9, 25) == "Press any key to continue";
    }, 10)) << pane->snapshot().dump();
    // The suit symbols run round the banner, through both ends of its row: the picture to
    // check is one with neither of them there, whenever that comes.
    const std::string banner = "           DEALWISE           ";
    std::optional<PaneSnapshot> shown;
    ASSERT_TRUE(TmuxPane::waitFor([&] {
        shown = pane->snapshot();
        return shown->text(4, 25, 30) == banner;
    }, 30)) << shown->dump();
    const PaneSnapshot& credits = *shown;
    // The line-drawing characters read back as their VT100 letters.
    EXPECT_EQ(credits.text(2, 24, 32), "l" + std::string(30, 'q') + "k") << credits.dump();
    EXPECT_EQ(credits.text(7, 24, 32), "m" + std::string(30, 'q') + "j");
    EXPECT_EQ(credits.text(4, 25, 30), banner);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const char32_t c = credits.cell(row, column).character;
            ASSERT_TRUE(c >= 32 && c < 127) << "row " << row << " column " << column << ": " << static_cast<long>(c);
        }
    }
    ASSERT_GT(pane->gamePid(), 0);
    kill(pane->gamePid(), SIGTERM);
    expectTerminalGivenBack("143");
}

}  // namespace
}  // namespace dw::test
