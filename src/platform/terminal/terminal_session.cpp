#include "platform/terminal/terminal_session.hpp"

#include <curses.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <vector>

#include "platform/platform.hpp"
#include "platform/terminal/locale_charset.hpp"
#include "platform/terminal/prepared_output.hpp"
#include "platform/terminal/terminal_type.hpp"

namespace dw {

namespace {

// A lone Esc is a key of its own in this game; curses' default second of waiting for the
// rest of an escape sequence would make it feel broken.
constexpr int escapeDelayMilliseconds = 25;

// ---- what the signal handlers note ---------------------------------------------------------

std::atomic<int> endingSignalNumber{0};
std::atomic<bool> stopPending{false};
std::atomic<bool> continuePending{false};
std::atomic<bool> resizePending{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Written to by the handlers, so that a wait on the keyboard ends at once for what they
// noted, whichever thread the signal interrupted and however close before the wait it came.
int wakePipe[2] = {-1, -1};

void wakeWaiters() {
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

void onEndSignal(int signal) {
    int none = 0;
    endingSignalNumber.compare_exchange_strong(none, signal);
    requestShutdown();
    wakeWaiters();
}
void onStop(int) {
    stopPending.store(true);
    wakeWaiters();
}
void onContinue(int) {
    continuePending.store(true);
    wakeWaiters();
}
void onResize(int) {
    resizePending.store(true);
    wakeWaiters();
}

struct HandledSignal {
    int number;
    void (*handler)(int);
    struct sigaction previous;
};

// Every signal whose default action would end the program ends the game instead, by
// unwinding, so the terminal is given back and the exit status tells the signal. (The crash
// signals below are the exception: after a fault, unwinding cannot be trusted.) Curses would
// install its own handlers for some of these at start-up and exit without our clean-up (or
// ignore the hang-up); having ours in place first keeps it from doing so. A trap or a bad
// system call would only come from outside here, so they end the game the same way.
std::vector<HandledSignal> signalsToHandle() {
    std::vector<HandledSignal> handled;
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF,
                             SIGXCPU, SIGXFSZ, SIGSYS, SIGTRAP, SIGIO,
#ifdef SIGSTKFLT
                             SIGSTKFLT,
#endif
#ifdef SIGPWR
                             SIGPWR,
#endif
                             }) {
        handled.push_back({number, onEndSignal, {}});
    }
    // The real-time signals the C library leaves to programs: none of them is used here.
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) handled.push_back({number, onEndSignal, {}});
    handled.push_back({SIGTSTP, onStop, {}});
    handled.push_back({SIGCONT, onContinue, {}});
    handled.push_back({SIGWINCH, onResize, {}});
    return handled;
}

std::vector<HandledSignal> handledSignals;

void installHandlers() {
    // Made once, for every session of the program. A full pipe already wakes every waiter: a
    // handler must never block on it.
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    handledSignals = signalsToHandle();
    for (HandledSignal& signal : handledSignals) {
        struct sigaction action {};
        action.sa_handler = signal.handler;
        sigemptyset(&action.sa_mask);
        // Restarted reads and writes keep curses' output whole; the waits that matter (poll,
        // nanosleep) return early on a signal all the same.
        action.sa_flags = SA_RESTART;
        sigaction(signal.number, &action, &signal.previous);
    }
}

// ---- a crash --------------------------------------------------------------------------------

// A crash cannot run curses' clean-up, so what giving the terminal back takes is made ready
// beforehand: the modes the terminal had before the game, and the terminal's own strings for
// leaving the game's screen, showing the cursor and ending colours. The handler only uses
// tcsetattr and write, which a signal handler may call, then dies of the signal as it would
// have.
termios modesBeforeGame{};
bool haveModesBeforeGame = false;
PreparedOutput leaveScreen;

#if !defined(__SANITIZE_ADDRESS__)
// (A sanitizer build keeps its own handlers, which report the fault.)
#define DEALWISE_CRASH_HANDLERS 1
constexpr std::array<int, 5> crashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, crashSignals.size()> previousCrashActions{};

void onCrash(int signal) {
    if (haveModesBeforeGame) tcsetattr(STDIN_FILENO, TCSANOW, &modesBeforeGame);
    if (leaveScreen.size() > 0) {
        [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, leaveScreen.data(), leaveScreen.size());
    }
    raise(signal);  // the handler was reset on entry, so this ends the program with the signal
}
#endif

void noteHowToLeaveScreen() {
    leaveScreen.reset();
    // What the end of curses would send: the keypad back to normal, the game's screen left,
    // the colours ended, the cursor shown.
    for (const char* name : {"rmkx", "rmcup", "sgr0", "cnorm"}) leaveScreen.appendTerminfo(tigetstr(name));
}

void installCrashHandlers() {
#if DEALWISE_CRASH_HANDLERS
    for (std::size_t i = 0; i < crashSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = onCrash;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigaction(crashSignals[i], &action, &previousCrashActions[i]);
    }
#endif
}

void restoreHandlers() {
    for (const HandledSignal& signal : handledSignals) sigaction(signal.number, &signal.previous, nullptr);
    handledSignals.clear();
    // The wake pipe stays open: a handler still running on another thread may write to it.
#if DEALWISE_CRASH_HANDLERS
    for (std::size_t i = 0; i < crashSignals.size(); ++i) sigaction(crashSignals[i], &previousCrashActions[i], nullptr);
#endif
}

// ---- the backstops -------------------------------------------------------------------------

TerminalSession* activeSession = nullptr;
SCREEN* cursesScreen = nullptr;

void restoreActiveSession() {
    if (activeSession) activeSession->restore();
}

void installBackstops() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(restoreActiveSession);
    static std::terminate_handler previousTerminate = std::set_terminate([] {
        restoreActiveSession();
        if (previousTerminate) previousTerminate();
        std::abort();
    });
}

}  // namespace

// ---- the session ---------------------------------------------------------------------------

int TerminalSession::endingSignal() noexcept { return endingSignalNumber.load(); }

int terminalWakeDescriptor() noexcept { return wakePipe[0]; }

void clearTerminalWakes() noexcept {
    char bytes[64];
    if (wakePipe[0] < 0) return;
    while (read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

bool terminalAttentionPending() noexcept {
    return stopPending.load(std::memory_order_relaxed) || continuePending.load(std::memory_order_relaxed) ||
           resizePending.load(std::memory_order_relaxed);
}

TerminalSession::TerminalSession() {
    if (activeSession) throw std::logic_error("the terminal is already in use");
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        throw std::runtime_error("needs a terminal: standard input and output must both be one");
    }
    installHandlers();
    haveModesBeforeGame = tcgetattr(STDIN_FILENO, &modesBeforeGame) == 0;
    installCrashHandlers();
    std::setlocale(LC_ALL, "");
    utf8_ = localeIsUtf8();
    log_ = std::make_unique<StderrLog>();
    activeSession = this;
    installBackstops();
    try {
        startCurses();
    } catch (...) {
        restore();
        throw;
    }
}

TerminalSession::~TerminalSession() {
    restore();
    if (cursesScreen) {
        delscreen(cursesScreen);
        cursesScreen = nullptr;
    }
}

void TerminalSession::startCurses() {
    if (const std::string problem = terminalTypeProblem(); !problem.empty()) throw std::runtime_error(problem);
    cursesScreen = newterm(nullptr, stdout, stdin);
    if (!cursesScreen) throw std::runtime_error("the terminal could not be set up");
    set_term(cursesScreen);
    cursesStarted_ = true;
    noteHowToLeaveScreen();
    set_escdelay(escapeDelayMilliseconds);
    cbreak();  // Ctrl-C, Ctrl-Z and Ctrl-\ still make their signals
    noecho();
    nonl();  // Enter arrives as 13, as on the PC
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    leaveok(stdscr, TRUE);
    curs_set(0);
    // Without colours nothing sets one, so that the terminal is sent no colour at all.
    if (has_colors() && !colourRefused()) {
        start_color();
        // Around a screen centred in a larger terminal, the terminal's own background.
        use_default_colors();
    }

    // Ctrl-S and Ctrl-Q are keys to the game, not a pause of the output.
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        def_prog_mode();
    }
}

void TerminalSession::restore() noexcept {
    if (restored_) return;
    restored_ = true;
    // Stopped from outside and then continued in the background (kill -CONT, bg), the game
    // still has the terminal in its modes, and the terminal would stop it again for setting
    // them back (SIGTTOU) instead of letting it end. With the signal blocked the modes go
    // through: the terminal is given back as it was found, and the game ends as asked.
    sigset_t terminalOutput, previousMask;
    sigemptyset(&terminalOutput);
    sigaddset(&terminalOutput, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &terminalOutput, &previousMask);
    if (cursesStarted_ && !isendwin()) endwin();
    std::fflush(stdout);
    if (log_) {
        const std::string logged = log_->release();
        std::fputs(endOfGameNote(*log_, logged).c_str(), stderr);
    }
    std::fflush(stderr);
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    restoreHandlers();
    if (activeSession == this) activeSession = nullptr;
}

bool TerminalSession::takeRedrawRequest() {
    // A game that is to end neither stops nor redraws: the way out gives the terminal back.
    if (restored_ || shutdownRequested() || !terminalAttentionPending()) return false;
    if (stopPending.exchange(false)) suspend();
    const bool continued = continuePending.exchange(false);
    resizePending.store(false);
    if (continued && !isendwin()) {
        // Stopped from outside (SIGSTOP): the shell may have reset the terminal modes, so go
        // through the same clean hand-back that the next refresh undoes.
        endwin();
    }
    followTerminalSize();
    return true;
}

void TerminalSession::suspend() {
    endwin();
    std::fflush(stdout);
    // Stop the way the signal would have stopped us, with the terminal already given back.
    struct sigaction stopByDefault {};
    stopByDefault.sa_handler = SIG_DFL;
    sigemptyset(&stopByDefault.sa_mask);
    struct sigaction ours {};
    sigaction(SIGTSTP, &stopByDefault, &ours);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &ours, nullptr);
    continuePending.store(true);
}

void TerminalSession::followTerminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
    if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
}

}  // namespace dw
