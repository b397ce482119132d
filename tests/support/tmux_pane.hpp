#pragma once
// Drives the real dealwise binary in a real terminal: a private tmux server (its own socket,
// no user configuration) with one detached pane of a chosen size running an interactive
// shell. The pane is read back cell by cell, colours included. Shared by the end-to-end tests
// and the idle benchmark.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dw::test {

// ---- running programs ----------------------------------------------------------------------

struct ProgramResult {
    int status = -1;
    std::string output;
};

// Runs a program with arguments (no shell in between), with the environment the terminal tests
// need, and returns its exit status and standard output (with standard error mixed in when
// asked; otherwise standard error is left alone).
ProgramResult runProgram(const std::vector<std::string>& arguments, bool withErrors = false);

bool tmuxInstalled();

void pause(double seconds);

double secondsNow();

// ---- reading the pane ----------------------------------------------------------------------

// One cell as the terminal shows it: its character and its colours as terminal colour
// numbers (-1 for the terminal's default).
struct PaneCell {
    char32_t character = U' ';
    int foreground = -1;
    int background = -1;
};

using PaneRows = std::vector<std::vector<PaneCell>>;

// What the pane shows at one moment.
class PaneSnapshot {
public:
    explicit PaneSnapshot(PaneRows rows) : rows_(std::move(rows)) {}

    // Rows and columns from 1, as the game counts them; cells beyond the pane read as blanks.
    const PaneCell& cell(int row, int column) const;
    // The characters of a span of a row, as UTF-8.
    std::string text(int row, int column, int length) const;
    std::string row(int r) const { return text(r, 1, 400); }
    // The first row (from 1) that starts with the text, or 0.
    int rowStartingWith(std::string_view start) const;
    // The last row with anything on it, without its trailing blanks.
    std::string lastRowShown() const;
    bool contains(std::string_view needle) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Every row, for a failure message.
    std::string dump() const;

private:
    PaneRows rows_;
};

// ---- the pane ------------------------------------------------------------------------------

class TmuxPane {
public:
    static constexpr std::string_view prompt = "dw$ ";

    TmuxPane(int columns, int rows);
    ~TmuxPane();
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // A directory of this pane's own, for files the shell writes.
    const std::string& dir() const { return dir_; }

    ProgramResult tmux(std::vector<std::string> arguments) const;
    // Types the text literally, then Enter.
    void typeLine(const std::string& line) const;
    // A key by its tmux name: Enter, Escape, Space, C-c, C-z, or a character.
    void press(const std::string& key) const;
    void resize(int columns, int rows) const;
    std::string format(const std::string& text) const;
    PaneSnapshot snapshot() const;

    // Polls until the condition holds; false when the time ran out.
    static bool waitFor(const std::function<bool()>& condition, double seconds);

    // Starts the game from the prompt with this terminal type and locale. The shell saves its
    // terminal modes first (in `before`), writes the game's pid, and after the game prints
    // "EXITED <status>" and saves its modes again (in `after`). The command is typed so that
    // its echo never reads "EXITED", even where a long path wraps it onto a row of its own.
    // The arguments go to the game as they are, each one word.
    void startGame(const std::string& binary, const std::string& term = "xterm-256color",
                   const std::string& locale = "C.UTF-8", bool reportExit = true,
                   const std::vector<std::string>& arguments = {}) const;
    // The game's process id once it has started, or 0.
    pid_t gamePid(double seconds = 5) const;
    std::string readFile(const std::string& name) const;

private:
    std::string socket_;
    std::string dir_;
};

// ---- the way to the main menu --------------------------------------------------------------

bool showsMainMenu(const PaneSnapshot& pane, int top = 0, int left = 0);

// The shell's report after the game (its command line, which shows before the game starts,
// has the word too, but not at the start of a row).
bool gameEnded(const PaneSnapshot& pane);

// Waits out the calibration and pages through the credits with the spacebar (which the main
// menu ignores, so a press too many does no harm). True once the main menu shows. The
// time allowed is several times the walk's own (its measurement alone takes five seconds).
bool walkToMainMenu(const TmuxPane& pane, double seconds = 30);

// The hold prompt drops keys typed while the cards were dealt, and for a moment after the
// prompts show. The first card's hold, toggled until its mark shows and then toggled back,
// tells when the prompt reads keys, however slow the machine: the hand is left as dealt.
bool waitUntilHoldsAreRead(const TmuxPane& pane);

}  // namespace dw::test
