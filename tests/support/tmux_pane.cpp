#include "support/tmux_pane.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "text/utf8.hpp"

extern char** environ;

namespace dw::test {

namespace {

char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : more == 1 ? lead & 0x1F : lead;
    for (; more > 0 && at < text.size(); --more) code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return code;
}

void applySgr(std::string_view parameters, PaneCell& pen) {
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
PaneRows parseCapture(std::string_view capture) {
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

// Numbers the panes of this process, so that each gets a socket of its own.
int nextPaneNumber() {
    static int n = 0;
    return ++n;
}

}  // namespace

// ---- running programs ----------------------------------------------------------------------

ProgramResult runProgram(const std::vector<std::string>& arguments, bool withErrors) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        // The locale is set below; a NO_COLOR of the user running the tests would take the
        // colours the tests look at.
        if (variable.starts_with("TMUX=") || variable.starts_with("LC_ALL=") || variable.starts_with("LANG=") ||
            variable.starts_with("NO_COLOR=")) {
            continue;
        }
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

bool tmuxInstalled() { return runProgram({"tmux", "-V"}).status == 0; }

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- reading the pane ----------------------------------------------------------------------

const PaneCell& PaneSnapshot::cell(int row, int column) const {
    static const PaneCell blank;
    if (row < 1 || row > static_cast<int>(rows_.size())) return blank;
    const auto& line = rows_[static_cast<std::size_t>(row - 1)];
    if (column < 1 || column > static_cast<int>(line.size())) return blank;
    return line[static_cast<std::size_t>(column - 1)];
}

std::string PaneSnapshot::text(int row, int column, int length) const {
    std::string out;
    for (int c = column; c < column + length; ++c) appendUtf8(out, cell(row, c).character);
    return out;
}

int PaneSnapshot::rowStartingWith(std::string_view start) const {
    for (int r = 1; r <= rowCount(); ++r) {
        if (row(r).starts_with(start)) return r;
    }
    return 0;
}

std::string PaneSnapshot::lastRowShown() const {
    for (int r = rowCount(); r >= 1; --r) {
        std::string line = row(r);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) return line;
    }
    return {};
}

bool PaneSnapshot::contains(std::string_view needle) const {
    for (int r = 1; r <= rowCount(); ++r) {
        if (row(r).find(needle) != std::string::npos) return true;
    }
    return false;
}

std::string PaneSnapshot::dump() const {
    std::string out;
    for (int r = 1; r <= rowCount(); ++r) {
        std::string line = row(r);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += std::to_string(r) + (r < 10 ? " |" : "|") + line + "\n";
    }
    return out;
}

// ---- the pane ------------------------------------------------------------------------------

TmuxPane::TmuxPane(int columns, int rows)
    : socket_("dw-e2e-" + std::to_string(getpid()) + "-" + std::to_string(nextPaneNumber())) {
    char pattern[] = "/tmp/dw-e2e-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    const ProgramResult started = tmux({"new-session", "-d", "-s", "dw", "-x", std::to_string(columns), "-y",
                                        std::to_string(rows), "env PS1='dw$ ' /bin/sh"});
    if (started.status != 0) throw std::runtime_error("tmux new-session failed");
    waitFor([&] { return snapshot().contains(prompt); }, 5);
}

TmuxPane::~TmuxPane() {
    tmux({"kill-server"});
    runProgram({"rm", "-rf", dir_});
}

ProgramResult TmuxPane::tmux(std::vector<std::string> arguments) const {
    // A socket inside the pane's own directory goes when the directory does; tmux leaves
    // its socket file behind after kill-server.
    arguments.insert(arguments.begin(), {"tmux", "-u", "-S", dir_ + "/" + socket_, "-f", "/dev/null"});
    return runProgram(arguments);
}

void TmuxPane::typeLine(const std::string& line) const {
    tmux({"send-keys", "-t", "dw", "-l", line});
    press("Enter");
}

void TmuxPane::press(const std::string& key) const { tmux({"send-keys", "-t", "dw", key}); }

void TmuxPane::resize(int columns, int rows) const {
    tmux({"resize-window", "-t", "dw", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::string TmuxPane::format(const std::string& text) const {
    std::string out = tmux({"display-message", "-p", "-t", "dw", text}).output;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

PaneSnapshot TmuxPane::snapshot() const {
    return PaneSnapshot(parseCapture(tmux({"capture-pane", "-p", "-e", "-N", "-t", "dw"}).output));
}

bool TmuxPane::waitFor(const std::function<bool()>& condition, double seconds) {
    const double end = secondsNow() + seconds;
    for (;;) {
        if (condition()) return true;
        if (secondsNow() > end) return false;
        pause(0.1);
    }
}

void TmuxPane::startGame(const std::string& binary, const std::string& term, const std::string& locale,
                         bool reportExit, const std::vector<std::string>& arguments) const {
    std::string line = "cd " + dir_ + " && stty -g > before && TERM=" + term + " LC_ALL=" + locale +
                       " sh -c 'echo $$ > pid; exec \"$0\" \"$@\"' " + binary;
    for (const std::string& argument : arguments) line += " " + argument;
    if (reportExit) line += "; echo \"EXIT\"\"ED $?\"; stty -g > after";
    typeLine(line);
}

pid_t TmuxPane::gamePid(double seconds) const {
    pid_t pid = 0;
    waitFor([&] {
        std::ifstream in(dir_ + "/pid");
        return static_cast<bool>(in >> pid);
    }, seconds);
    return pid;
}

std::string TmuxPane::readFile(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- the way to the main menu --------------------------------------------------------------

bool showsMainMenu(const PaneSnapshot& pane, int top, int left) {
    return pane.text(top + 14, left + 26, 29) == "1. Computer plays Video Poker";
}

bool gameEnded(const PaneSnapshot& pane) { return pane.rowStartingWith("EXITED ") != 0; }

bool walkToMainMenu(const TmuxPane& pane, double seconds) {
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

bool waitUntilHoldsAreRead(const TmuxPane& pane) {
    const auto marked = [&] { return pane.snapshot().text(10, 15, 4) == "HOLD"; };
    for (int tries = 0; tries < 10 && !marked(); ++tries) {
        pane.press("c");
        TmuxPane::waitFor(marked, 3);
    }
    if (!marked()) return false;
    pane.press("c");
    return TmuxPane::waitFor([&] { return !marked(); }, 5);
}

}  // namespace dw::test
