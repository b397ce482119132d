// dealwise: the video poker trainer in the terminal. Builds the real PC out of the terminal's
// devices, runs the game on it, and gives the terminal back however the game ends.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "coach/figures_text.hpp"
#include "coach/value_engine.hpp"

#include "platform/audio/sdl_speaker.hpp"
#include "platform/joystick/sdl_game_port.hpp"
#include "platform/platform.hpp"
#include "platform/random_generator.hpp"
#include "platform/terminal/curses_keyboard.hpp"
#include "platform/terminal/curses_screen.hpp"
#include "platform/terminal/disk_files.hpp"
#include "platform/terminal/terminal_session.hpp"
#include "platform/terminal/wall_clock.hpp"
#include "session/entry_points.hpp"
#include "state/game.hpp"
#include "text/terminal_text.hpp"

namespace {

constexpr int exitFailure = 1;
constexpr int exitBadArgument = 2;
constexpr int exitBySignalBase = 128;

constexpr std::string_view helpText =
    "Usage: dealwise [--coach]\n"
    "       dealwise --help | --version\n"
    "\n"
    "DEALWISE is a video poker trainer. It deals five-card draw, jacks or better, nothing\n"
    "wild, judges every hold you choose against its strategy chart, shows the correct play\n"
    "on request and lets you replay a hand; it can also play by itself while you watch.\n"
    "Keys are shown on every screen; Esc leads to the question whether to quit.\n"
    "\n"
    "It needs a terminal of at least 80 x 25 characters, in colour, best with a UTF-8\n"
    "locale (otherwise it draws cards and frames with plain characters).\n"
    "\n"
    "Options:\n"
    "  --coach    value every hold exactly: after each hand you play, and with P, a panel\n"
    "             under the cards shows what your hold was worth against the chart's and\n"
    "             the best one (in coins back for the five coins bet), grades it (best\n"
    "             play, minor error under 0.05 coins, major error) and names the line of\n"
    "             the chart that decided; C on the Game History screen shows the session's\n"
    "             figures, which are also printed when the game ends\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when you quit the game, 1 when the terminal cannot be used, 2 for a\n"
    "wrong argument, 128 + N when ended by signal N (130 for Ctrl-C, 143 for SIGTERM).\n";

struct Options {
    bool coach = false;
};

// What the command line asks for, or the argument to complain about.
struct ParsedCommandLine {
    Options options;
    const char* unexpected = nullptr;
};

bool isInformative(std::string_view argument) { return argument == "--help" || argument == "--version"; }

// --help and --version stand alone; --coach may be given with nothing else or again.
ParsedCommandLine parseCommandLine(int argc, char** argv) {
    ParsedCommandLine parsed;
    bool informative = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (isInformative(argument)) {
            informative = true;
        } else if (argument == "--coach") {
            parsed.options.coach = true;
        } else {
            parsed.unexpected = argv[i];
            return parsed;
        }
    }
    // The first is taken for the request; the one after it is one too many.
    if (informative && argc > 2) parsed.unexpected = argv[2];
    return parsed;
}

// The engine's thread builds its tables while the game starts. Signals are for the game's
// thread, whose handlers end the game cleanly, so the engine's thread is born with every
// signal blocked (a new thread takes the mask of the thread that starts it).
void startEngine(std::optional<dw::ValueEngine>& engine) {
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    engine.emplace();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void printCoachFigures(const dw::SessionFigures& figures) {
    std::puts("DEALWISE coach: the hands of this game");
    for (const std::string& line : dw::sessionFiguresLines(figures, 78)) std::printf("  %s\n", line.c_str());
}

int runOnTerminal(const Options& options) {
    std::optional<dw::ValueEngine> engine;
    if (options.coach) startEngine(engine);

    dw::TerminalSession session;
    dw::CursesScreen display(session);
    dw::CursesKeyboard keyboard(display);
    dw::WallClock clock([&display] { display.attend(); });
    dw::RandomGenerator random;
    dw::SdlSpeaker speaker(clock);  // silent, with the same timing, when there is no sound device
    dw::SdlGamePort gamePort;
    dw::DiskFiles files;
    dw::Platform pc(dw::Devices{display, keyboard, clock, random, speaker, gamePort, files});
    dw::Game game;
    if (engine) {
        game.coach.enabled = true;
        game.coach.engine = &*engine;
    }
    try {
        dw::runGame(game, pc);
    } catch (const dw::ShutdownRequested&) {
        // A signal asked us to end: unwinding to here is what restores the terminal.
    }
    session.restore();
    if (game.coach.enabled) printCoachFigures(game.coach.figures);
    const int signal = dw::TerminalSession::endingSignal();
    return signal ? exitBySignalBase + signal : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(helpText.data(), stdout);
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::puts("dealwise " DEALWISE_VERSION);
        return 0;
    }
    const ParsedCommandLine parsed = parseCommandLine(argc, argv);
    if (parsed.unexpected) {
        std::fprintf(stderr, "dealwise: unexpected argument '%s' (try --help)\n",
                     dw::escapeControls(parsed.unexpected).c_str());
        return exitBadArgument;
    }
    try {
        return runOnTerminal(parsed.options);
    } catch (const std::exception& error) {
        // The session has already given the terminal back while unwinding. The reason may
        // quote the environment (the terminal's type), which must not drive the terminal.
        std::fprintf(stderr, "dealwise: %s\n", dw::escapeControls(error.what()).c_str());
        return exitFailure;
    }
}
