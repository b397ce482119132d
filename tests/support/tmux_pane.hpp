#pragma once
// Drives the real dealwise binary in a real terminal: a private tmux server (its own socket,
// no user configuration) with one detached pane of a chosen size running an interactive
// shell. The pane is read back cell by cell, colours included. Shared by the end-to-end tests
// and the idle benchmark.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/utf8.hpp"
#include <vector>

extern char** environ;

namespace dw::test {

// ---- running programs ----------------------------------------------------------------------

struct ProgramResult {
    int status = -1;
    std::string output;
};

// Runs a program with arguments (no shell in between), with the environment the terminal tests
// need, and returns its exit status and standard output (with standard error mixed in when
// asked; otherwise standard error is left alone).
inline ProgramResult runProgram(const std::vector<std::string>& arguments, bool withErrors = false) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        if (variable.starts_with("TMUX=") || variable.starts_with("LC_ALL=") || variable.starts_with("LANG=")) continue;
        environment.emplace_back(variable);
    }
    environment.emplace_back("LC_ALL=C.UTF-8");
    environment.emplace_back("LANG=C.UTF-8");

    std::vector<char*> argv, envp;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (withErrors) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    ProgramResult result;
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    char buffer[4096];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline bool tmuxInstalled() { return runProgram({"tmux", "-V"}).status == 0; }

inline void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

inline double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- reading the pane ----------------------------------------------------------------------

// One cell as the terminal shows it: its character and its colours as terminal colour
// numbers (-1 for the terminal's default).
struct PaneCell {
    char32_t character = U' ';
    int foreground = -1;
    int background = -1;
};

using PaneRows = std::vector<std::vector<PaneCell>>;

namespace detail {

inline char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : more == 1 ? lead & 0x1F : lead;
    for (; more > 0 && at < text.size(); --more) code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return code;
}

inline void applySgr(std::string_view parameters, PaneCell& pen) {
    std::vector<int> values;
    std::stringstream stream{std::string(parameters)};
    for (std::string part; std::getline(stream, part, ';');) values.push_back(part.empty() ? 0 : std::stoi(part));
    if (values.empty()) values.push_back(0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        if (v == 0) {
            pen.foreground = pen.background = -1;
        } else if ((v == 38 || v == 48) && i + 2 < values.size() && values[i + 1] == 5) {
            (v == 38 ? pen.foreground : pen.background) = values[i + 2];
            i += 2;
        } else if ((v == 38 || v == 48) && i + 4 < values.size() && values[i + 1] == 2) {
            i += 4;  // direct colours are not used by the game
        } else if (v >= 30 && v <= 37) {
            pen.foreground = v - 30;
        } else if (v == 39) {
            pen.foreground = -1;
        } else if (v >= 40 && v <= 47) {
            pen.background = v - 40;
        } else if (v == 49) {
            pen.background = -1;
        } else if (v >= 90 && v <= 97) {
            pen.foreground = v - 90 + 8;
        } else if (v >= 100 && v <= 107) {
            pen.background = v - 100 + 8;
        }
    }
}

// capture-pane -e output: characters with SGR sequences; tmux carries the pen from one line
// to the next.
inline PaneRows parseCapture(std::string_view capture) {
    PaneRows rows(1);
    PaneCell pen;
    for (std::size_t at = 0; at < capture.size();) {
        const char c = capture[at];
        if (c == '\n') {
            rows.emplace_back();
            ++at;
        } else if (c == '\033' && at + 1 < capture.size() && capture[at + 1] == '[') {
            const std::size_t end = capture.find_first_of("ABCDEFGHJKSTfmsu", at + 2);
            if (end == std::string_view::npos) break;
            if (capture[end] == 'm') applySgr(capture.substr(at + 2, end - at - 2), pen);
            at = end + 1;
        } else if (c == '\033') {
            at += 2;  // a character-set switch
        } else if (c == '\016' || c == '\017') {
            ++at;  // shift out / in around line-drawing characters
        } else {
            PaneCell cell = pen;
            cell.character = decodeUtf8(capture, at);
            rows.back().push_back(cell);
        }
    }
    if (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

}  // namespace detail

// What the pane shows at one moment.
class PaneSnapshot {
public:
    explicit PaneSnapshot(PaneRows rows) : rows_(std::move(rows)) {}

    // Rows and columns from 1, as the game counts them; cells beyond the pane read as blanks.
    const PaneCell& cell(int row, int column) const {
        static const PaneCell blank;
        if (row < 1 || row > static_cast<int>(rows_.size())) return blank;
        const auto& line = rows_[static_cast<std::size_t>(row - 1)];
        if (column < 1 || column > static_cast<int>(line.size())) return blank;
        return line[static_cast<std::size_t>(column - 1)];
    }
    // The characters of a span of a row, as UTF-8.
    std::string text(int row, int column, int length) const {
        std::string out;
        for (int c = column; c < column + length; ++c) appendUtf8(out, cell(row, c).character);
        return out;
    }
    std::string row(int r) const { return text(r, 1, 400); }
    // The first row (from 1) that starts with the text, or 0.
    int rowStartingWith(std::string_view start) const {
        for (int r = 1; r <= rowCount(); ++r) {
            if (row(r).starts_with(start)) return r;
        }
        return 0;
    }
    // The last row with anything on it, without its trailing blanks.
    std::string lastRowShown() const {
        for (int r = rowCount(); r >= 1; --r) {
            std::string line = row(r);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            if (!line.empty()) return line;
        }
        return {};
    }
    bool contains(std::string_view needle) const {
        for (int r = 1; r <= rowCount(); ++r) {
            if (row(r).find(needle) != std::string::npos) return true;
        }
        return false;
    }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Every row, for a failure message.
    std::string dump() const {
        std::string out;
        for (int r = 1; r <= rowCount(); ++r) {
            std::string line = row(r);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += std::to_string(r) + (r < 10 ? " |" : "|") + line + "\n";
        }
        return out;
    }

private:
    PaneRows rows_;
};

// ---- the pane ------------------------------------------------------------------------------

class TmuxPane {
public:
    static constexpr std::string_view prompt = "dw$ ";

    TmuxPane(int columns, int rows) : socket_("dw-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++serial())) {
        char pattern[] = "/tmp/dw-e2e-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        const ProgramResult started = tmux({"new-session", "-d", "-s", "dw", "-x", std::to_string(columns), "-y",
                                            std::to_string(rows), "env PS1='dw$ ' /bin/sh"});
        if (started.status != 0) throw std::runtime_error("tmux new-session failed");
        waitFor([&] { return snapshot().contains(prompt); }, 5);
    }
    ~TmuxPane() {
        tmux({"kill-server"});
        runProgram({"rm", "-rf", dir_});
    }
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // A directory of this pane's own, for files the shell writes.
    const std::string& dir() const { return dir_; }

    ProgramResult tmux(std::vector<std::string> arguments) const {
        // A socket inside the pane's own directory goes when the directory does; tmux leaves
        // its socket file behind after kill-server.
        arguments.insert(arguments.begin(), {"tmux", "-u", "-S", dir_ + "/" + socket_, "-f", "/dev/null"});
        return runProgram(arguments);
    }
    // Types the text literally, then Enter.
    void typeLine(const std::string& line) const {
        tmux({"send-keys", "-t", "dw", "-l", line});
        press("Enter");
    }
    // A key by its tmux name: Enter, Escape, Space, C-c, C-z, or a character.
    void press(const std::string& key) const { tmux({"send-keys", "-t", "dw", key}); }
    void resize(int columns, int rows) const {
        tmux({"resize-window", "-t", "dw", "-x", std::to_string(columns), "-y", std::to_string(rows)});
    }
    std::string format(const std::string& text) const {
        std::string out = tmux({"display-message", "-p", "-t", "dw", text}).output;
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
        return out;
    }
    PaneSnapshot snapshot() const {
        return PaneSnapshot(detail::parseCapture(tmux({"capture-pane", "-p", "-e", "-N", "-t", "dw"}).output));
    }

    // Polls until the condition holds; false when the time ran out.
    static bool waitFor(const std::function<bool()>& condition, double seconds) {
        const double end = secondsNow() + seconds;
        for (;;) {
            if (condition()) return true;
            if (secondsNow() > end) return false;
            pause(0.1);
        }
    }

    // Starts the game from the prompt with this terminal type and locale. The shell saves its
    // terminal modes first (in `before`), writes the game's pid, and after the game prints
    // "EXITED <status>" and saves its modes again (in `after`).
    void startGame(const std::string& binary, const std::string& term = "xterm-256color",
                   const std::string& locale = "C.UTF-8", bool reportExit = true) const {
        std::string line = "cd " + dir_ + " && stty -g > before && TERM=" + term + " LC_ALL=" + locale +
                           " sh -c 'echo $$ > pid; exec \"$0\"' " + binary;
        if (reportExit) line += "; echo \"EXITED $?\"; stty -g > after";
        typeLine(line);
    }
    // The game's process id once it has started, or 0.
    pid_t gamePid(double seconds = 5) const {
        pid_t pid = 0;
        waitFor([&] {
            std::ifstream in(dir_ + "/pid");
            return static_cast<bool>(in >> pid);
        }, seconds);
        return pid;
    }
    std::string readFile(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static int& serial() {
        static int n = 0;
        return n;
    }

    std::string socket_;
    std::string dir_;
};

// ---- the way to the main menu --------------------------------------------------------------

inline bool showsMainMenu(const PaneSnapshot& pane, int top = 0, int left = 0) {
    return pane.text(top + 14, left + 26, 29) == "1. Computer plays Video Poker";
}

// The shell's report after the game (its command line, which shows before the game starts,
// has the word too, but not at the start of a row).
inline bool gameEnded(const PaneSnapshot& pane) { return pane.rowStartingWith("EXITED ") != 0; }

// Waits out the calibration and pages through the credits with the spacebar (which the main
// menu ignores, so a press too many does no harm). True once the main menu shows.
inline bool walkToMainMenu(const TmuxPane& pane, double seconds = 15) {
    const double end = secondsNow() + seconds;
    while (secondsNow() < end) {
        const PaneSnapshot now = pane.snapshot();
        if (showsMainMenu(now)) return true;
        if (gameEnded(now)) return false;
        if (now.text(23, 9, 25) == "Press any key to continue") {
            pane.press("Space");
            pause(0.3);
        } else {
            pause(0.1);
        }
    }
    return false;
}

}  // namespace dw::test
