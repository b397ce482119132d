// dealwise: the video poker trainer in the terminal. Builds the real PC out of the terminal's
// devices, runs the game on it, and gives the terminal back however the game ends; or, with
// --progress, prints the learner's progress from his record without starting the game.
#include <langinfo.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach/figures_text.hpp"
#include "coach/value_engine.hpp"
#include "learner/drill_deck.hpp"
#include "learner/progress.hpp"
#include "learner/progress_text.hpp"

#include "platform/audio/sdl_speaker.hpp"
#include "platform/joystick/sdl_game_port.hpp"
#include "platform/platform.hpp"
#include "platform/random_generator.hpp"
#include "platform/terminal/curses_keyboard.hpp"
#include "platform/terminal/curses_screen.hpp"
#include "platform/terminal/disk_files.hpp"
#include "platform/terminal/disk_record.hpp"
#include "platform/terminal/stderr_errors.hpp"
#include "platform/terminal/terminal_session.hpp"
#include "platform/terminal/wall_clock.hpp"
#include "session/entry_points.hpp"
#include "session/recording.hpp"
#include "state/game.hpp"
#include "text/terminal_text.hpp"

namespace {

constexpr int exitFailure = 1;
constexpr int exitBadArgument = 2;
constexpr int exitNothingRecorded = 3;
constexpr int exitPartlyRead = 4;
constexpr int exitBySignalBase = 128;

constexpr std::string_view helpText =
    "Usage: dealwise [--coach]\n"
    "       dealwise --help | --version\n"
    "       dealwise [--coach] --drill [--no-record]\n"
    "       dealwise --coach --no-record\n"
    "       dealwise --progress [--format=json]\n"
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
    "  --drill    deal two hands in three from the lines of the chart where your record\n"
    "             shows your misses cost most (while it shows none, from the lines that\n"
    "             are close calls or costly for anyone, and the rarest one), the rest at\n"
    "             random; a row above the cards names the line and how you did on it\n"
    "  --no-record\n"
    "             with --coach or --drill: play without writing anything to the record\n"
    "  --progress print your progress from the record and exit: hands played, accuracy\n"
    "             and coins lost per 100 hands, by week and by session, and the chart\n"
    "             lines you miss most; --format=json gives the same for other tools\n"
    "  -h, --help show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The record: with --coach or --drill, every hand you play is added to your record,\n"
    "one file per game in $XDG_STATE_HOME/dealwise (by default ~/.local/state/dealwise),\n"
    "one line a hand. A record that is not wholly readable is left as it is, and the\n"
    "game plays on without recording; so it does when the folder cannot be written.\n"
    "\n"
    "Exit status: 0 when you quit the game, 1 when the terminal cannot be used, 2 for a\n"
    "wrong argument, 128 + N when ended by signal N (130 for Ctrl-C, 143 for SIGTERM).\n"
    "With --progress: 0 when the progress is printed, 1 when the record cannot be read,\n"
    "3 when it holds no hand yet (or there is none), 4 when printed from the part of it\n"
    "that could be read.\n";

struct Options {
    bool coach = false;
    bool drill = false;
    bool noRecord = false;
    bool progress = false;
    bool json = false;
};

// What the command line asks for, or the argument to complain about.
struct ParsedCommandLine {
    Options options;
    const char* unexpected = nullptr;
};

bool isHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }
bool isInformative(std::string_view argument) { return isHelp(argument) || argument == "--version"; }
bool isGameOption(std::string_view argument) {
    return argument == "--coach" || argument == "--drill" || argument == "--no-record";
}
bool isFormat(std::string_view argument) { return argument == "--format=json" || argument == "--format=text"; }

// --help (or -h) and --version stand alone. The game's options --coach, --drill and --no-record go
// together in any order, each as often as wanted; --progress goes alone or with one
// --format, and with none of the game's.
ParsedCommandLine parseCommandLine(int argc, char** argv) {
    ParsedCommandLine parsed;
    Options& options = parsed.options;
    bool informative = false;
    const char* gameOption = nullptr;
    const char* format = nullptr;
    for (int i = 1; i < argc && parsed.unexpected == nullptr; ++i) {
        const std::string_view argument = argv[i];
        if (isInformative(argument)) {
            informative = true;
        } else if (isGameOption(argument) && !options.progress) {
            if (gameOption == nullptr) gameOption = argv[i];
            options.coach |= argument == "--coach";
            options.drill |= argument == "--drill";
            options.noRecord |= argument == "--no-record";
        } else if (argument == "--progress" && !options.progress && gameOption == nullptr) {
            options.progress = true;
        } else if (isFormat(argument) && format == nullptr && gameOption == nullptr) {
            format = argv[i];
            options.json = argument == "--format=json";
        } else {
            parsed.unexpected = argv[i];
        }
    }
    if (parsed.unexpected != nullptr) return parsed;
    // The first is taken for the request; the one after it is one too many.
    if (informative && argc > 2) parsed.unexpected = argv[2];
    // A format says how to print the progress, and nothing else.
    if (format != nullptr && !options.progress) parsed.unexpected = format;
    return parsed;
}

// The engine's and the drill's threads build their tables while the game starts. Signals
// are for the game's thread, whose handlers end the game cleanly, so those threads are born
// with every signal blocked (a new thread takes the mask of the thread that starts it).
template <typename Builder, typename... Arguments>
void startBuilding(std::optional<Builder>& builder, Arguments&... arguments) {
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    builder.emplace(arguments...);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void printCoachFigures(const dw::SessionFigures& figures) {
    std::puts("DEALWISE coach: the hands of this game");
    for (const std::string& line : dw::sessionFiguresLines(figures, 78)) std::printf("  %s\n", line.c_str());
}

void printNotices(const std::vector<std::string>& notices) {
    for (const std::string& notice : notices) std::fprintf(stderr, "dealwise: %s\n", notice.c_str());
}

int runOnTerminal(const Options& options) {
    // The record and the drill need the values of every hold, shown in a panel or not.
    const bool valued = options.coach || options.drill;
    std::optional<dw::ValueEngine> engine;
    std::optional<dw::DrillDeck> drillDeck;  // declared after the engine it reads, so ended first
    if (valued) startBuilding(engine);
    if (options.drill) startBuilding(drillDeck, *engine);
    std::optional<dw::DiskRecord> record;
    if (valued) record.emplace(dw::recordPlaceFromEnvironment());

    dw::TerminalSession session;
    dw::CursesScreen display(session);
    dw::CursesKeyboard keyboard(display);
    dw::WallClock clock([&display] { display.attend(); });
    dw::RandomGenerator random;
    dw::SdlSpeaker speaker(clock);  // silent, with the same timing, when there is no sound device
    dw::SdlGamePort gamePort;
    dw::DiskFiles files;
    dw::StderrErrors errors;
    dw::Platform pc(dw::Devices{display, keyboard, clock, random, speaker, gamePort, files,
                                record ? &*record : nullptr, &errors});
    dw::Game game;
    if (engine) {
        game.coach.enabled = options.coach;
        game.coach.engine = &*engine;
        game.learner.record.wanted = !options.noRecord;
        game.learner.record.session = dw::sessionIdOf(static_cast<std::int64_t>(std::time(nullptr)), getpid());
    }
    if (drillDeck) {
        game.learner.drill.enabled = true;
        game.learner.drill.deck = &*drillDeck;
    }
    try {
        dw::runGame(game, pc);
    } catch (const dw::ShutdownRequested&) {
        // A signal asked us to end: unwinding to here is what restores the terminal.
    }
    session.restore();
    if (game.coach.enabled) printCoachFigures(game.coach.figures);
    printNotices(game.learner.record.notices);
    const int signal = dw::TerminalSession::endingSignal();
    return signal ? exitBySignalBase + signal : 0;
}

bool localeShowsUnicode() {
    std::setlocale(LC_CTYPE, "");
    return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

// dealwise --progress: the record read as the game reads it, the figures on standard output,
// and on standard error whatever was left out.
int printProgress(const Options& options) {
    dw::DiskRecord record(dw::recordPlaceFromEnvironment());
    const dw::StoredRecord stored = record.readAll();
    const dw::LearnerRecord read = dw::readStoredRecord(stored);

    std::vector<std::string> leftOut = stored.problems;
    leftOut.insert(leftOut.end(), read.damage.begin(), read.damage.end());
    leftOut.insert(leftOut.end(), read.warnings.begin(), read.warnings.end());
    printNotices(leftOut);
    if (!stored.problems.empty() && stored.files.empty()) return exitFailure;

    const dw::Progress progress = dw::progressOf(read.hands);
    if (options.json) {
        std::fputs(dw::progressJson(progress, stored.place, leftOut).c_str(), stdout);
    } else {
        for (const std::string& line : dw::progressLines(progress, stored.place, localeShowsUnicode())) {
            std::puts(line.c_str());
        }
    }
    if (progress.all.hands == 0) return exitNothingRecorded;
    return stored.problems.empty() && !read.damaged() ? 0 : exitPartlyRead;
}

// The help or the version on standard output. Written to a full disk or a pipe that was
// closed, it did not arrive, and whoever asked for it must hear so.
int printInformation(std::string_view text, const char* what) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return 0;
    const int error = errno;
    std::fprintf(stderr, "dealwise: cannot write the %s: %s\n", what, std::strerror(error));
    return exitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && isHelp(argv[1])) return printInformation(helpText, "help");
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        return printInformation("dealwise " DEALWISE_VERSION "\n", "version");
    }
    const ParsedCommandLine parsed = parseCommandLine(argc, argv);
    if (parsed.unexpected) {
        std::fprintf(stderr, "dealwise: unexpected argument '%s' (try --help)\n",
                     dw::escapeControls(parsed.unexpected).c_str());
        return exitBadArgument;
    }
    if (parsed.options.progress) return printProgress(parsed.options);
    try {
        return runOnTerminal(parsed.options);
    } catch (const std::exception& error) {
        // The session has already given the terminal back while unwinding. The reason may
        // quote the environment (the terminal's type), which must not drive the terminal.
        std::fprintf(stderr, "dealwise: %s\n", dw::escapeControls(error.what()).c_str());
        return exitFailure;
    }
}
