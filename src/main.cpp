// dealwise: the video poker trainer in the terminal. Builds the real PC out of the terminal's
// devices, runs the game on it, and gives the terminal back however the game ends.
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/audio/sdl_speaker.hpp"
#include "platform/joystick/sdl_game_port.hpp"
#include "platform/platform.hpp"
#include "platform/random_generator.hpp"
#include "platform/terminal/curses_keyboard.hpp"
#include "platform/terminal/curses_screen.hpp"
#include "platform/terminal/disk_files.hpp"
#include "platform/terminal/terminal_session.hpp"
#include "platform/terminal/wall_clock.hpp"
#include "state/game.hpp"
#include "session/entry_points.hpp"

namespace {

constexpr int exitFailure = 1;
constexpr int exitBadArgument = 2;
constexpr int exitBySignalBase = 128;

constexpr std::string_view helpText =
    "Usage: dealwise [--help | --version]\n"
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
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when you quit the game, 1 when the terminal cannot be used, 2 for a\n"
    "wrong argument, 128 + N when ended by signal N (130 for Ctrl-C, 143 for SIGTERM).\n";

bool isOption(std::string_view argument) { return argument == "--help" || argument == "--version"; }

// The argument to complain about: the first that is no option, else the option too many.
const char* unexpectedArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!isOption(argv[i])) return argv[i];
    }
    return argv[2];
}

int runOnTerminal() {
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
    try {
        dw::runGame(game, pc);
    } catch (const dw::ShutdownRequested&) {
        // A signal asked us to end: unwinding to here is what restores the terminal.
    }
    session.restore();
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
    if (argc > 1) {
        std::fprintf(stderr, "dealwise: unexpected argument '%s' (the game takes no options; try --help)\n",
                     unexpectedArgument(argc, argv));
        return exitBadArgument;
    }
    try {
        return runOnTerminal();
    } catch (const std::exception& error) {
        // The session has already given the terminal back while unwinding.
        std::fprintf(stderr, "dealwise: %s\n", error.what());
        return exitFailure;
    }
}
