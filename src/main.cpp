// dealwise: the video poker trainer in the terminal. Builds the real PC out of the terminal's
// devices, runs the game on it, and gives the terminal back however the game ends; or, with
// --progress, prints the learner's progress from the player's record without starting the game.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coach/figures_text.hpp"
#include "coach/teaching.hpp"
#include "coach/value_engine.hpp"
#include "command_line/help_layout.hpp"
#include "command_line/option_table.hpp"
#include "command_line/standard_requests.hpp"
#include "learner/drill_deck.hpp"
#include "learner/drill_plan.hpp"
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
#include "platform/terminal/locale_charset.hpp"
#include "platform/terminal/stderr_errors.hpp"
#include "platform/terminal/terminal_session.hpp"
#include "platform/terminal/wall_clock.hpp"
#include "session/entry_points.hpp"
#include "learner/record_format.hpp"
#include "learner/record_reading.hpp"
#include "state/game.hpp"
#include "text/terminal_text.hpp"

namespace {

constexpr int exitFailure = 1;
constexpr int exitNothingRecorded = 3;
constexpr int exitPartlyRead = 4;
constexpr int exitBySignalBase = 128;

constexpr std::string_view programName = "dealwise";

struct Options {
    bool coach = false;
    dw::Teaching teaching = dw::Teaching::Chart;
    bool drill = false;
    std::vector<int> drillLines;  // named with --drill LINES
    bool noRecord = false;
    bool progress = false;
    bool formatGiven = false;
    bool json = false;
};

const std::vector<dw::Option<Options>>& optionTable() {
    static const std::vector<dw::Option<Options>> table{
        {"--coach", "", "",
         "value every hold exactly: after each hand you play, and with P, a panel under the cards shows the five "
         "cards dealt and what your hold was worth against the chart's and, where the chart gives something up, "
         "the best one (in coins back for the five coins bet); it says RIGHT or WRONG as the game judged, grades "
         "a wrong hold by its cost against the chart's (minor under 0.05 coins, major), and names the line of "
         "the chart that decides and the line your own hold is; on the table H shows all 32 holds of the hand "
         "and T deals five cards you type in, as As Kd 5s 5h 2c; C on the Game History screen shows the "
         "session's figures, which are also printed when the game ends",
         dw::setsFlag(&Options::coach)},
        {"--drill", "", "LINES",
         "deal two hands in three from the lines of the chart where your record shows your misses cost most "
         "(while it shows none, from the lines that are close calls for anyone, with --teach exact the line "
         "where the chart gives up most, and the rarest one), the rest at random; with LINES, one line number "
         "of the chart or several separated by commas (--drill 9,14), every hand from those lines alone; a row "
         "above the cards names the line and how you did on it, and once the hand is judged the line's words",
         [](Options& options, std::string_view value) {
             options.drill = true;
             if (value.empty()) return std::string();
             std::string error;
             if (const std::optional<std::vector<int>> lines = dw::parseDrillLines(value, error)) {
                 options.drillLines = *lines;
             }
             return error;
         },
         true},
        {"--teach", "", "WHAT",
         "what the game teaches, and so what it calls a mistake: chart (the default) follows the strategy chart, "
         "as the plain game always does; exact teaches the best play by exact value: WRONG PLAY! only for a hold "
         "worth less than the best (holds of equal worth are never wrong), P shows the best hold and the computer "
         "plays it; the coach's figures and --progress count against what is taught",
         [](Options& options, std::string_view value) {
             const std::optional<dw::Teaching> teaching = dw::parseTeaching(value);
             if (teaching) options.teaching = *teaching;
             return teaching ? std::string() : "the teachings are chart and exact: \"" + std::string(value) + "\"";
         }},
        {"--no-record", "", "", "with --coach or --drill: play without writing anything to the record",
         dw::setsFlag(&Options::noRecord)},
        {"--progress", "", "",
         "print your progress from the record and exit: hands played, accuracy and coins lost per 100 hands, by "
         "week and by session, and the chart lines you miss most",
         dw::setsFlag(&Options::progress)},
        {"--format", "", "FORMAT", "with --progress: text (the default), or json for other tools",
         [](Options& options, std::string_view value) {
             if (value != "text" && value != "json") {
                 return "the formats are text and json: \"" + std::string(value) + "\"";
             }
             options.formatGiven = true;
             options.json = value == "json";
             return std::string();
         }},
    };
    return table;
}

std::string helpText() {
    return "Usage: dealwise [--coach] [--drill[=LINES]] [--teach=WHAT] [--no-record]\n"
           "       dealwise --progress [--teach=WHAT] [--format=FORMAT]\n"
           "       dealwise --help | --version\n"
           "\n" +
           dw::filledParagraphs({
               "DEALWISE is a video poker trainer. It deals five-card draw, jacks or better, nothing wild, judges "
               "every hold you choose against its strategy chart, shows the correct play on request and lets you "
               "replay a hand; it can also play by itself while you watch. Keys are shown on every screen; Esc "
               "leads to the question whether to quit.",
               "It needs a terminal of at least 80 x 25 characters, best in colour and with a UTF-8 locale "
               "(otherwise it draws cards and frames with plain characters). With NO_COLOR set it draws "
               "without colour.",
           }) +
           "\n" + dw::optionsHelp(dw::optionInfos(optionTable())) + "\n" +
           dw::filledParagraphs({
               "The record: with --coach or --drill, every hand you play is added to your record, one file per "
               "game in $XDG_STATE_HOME/dealwise (by default ~/.local/state/dealwise), one line a hand, for "
               "you alone to read. A record that is not wholly readable is left as it is, and the game plays on "
               "without recording; so it does when the folder cannot be written.",
               "An option's value follows it, as --format=json or --format json; -- ends the options. The game "
               "takes no other arguments.",
               "Exit status: 0 when you quit the game, 1 when the terminal cannot be used, 2 for a wrong "
               "argument, 128 + N when ended by signal N (130 for Ctrl-C, 143 for SIGTERM). With --progress: 0 "
               "when the progress is printed, 1 when the record cannot be read or the progress cannot be "
               "written, 3 when it holds no hand yet (or there is none), 4 when printed from the part of it that "
               "could be read (standard error says what was left out).",
           });
}

// What the options ask for only makes sense in some combinations; "" when it does.
std::string optionConflict(const Options& options, const dw::CommandLine& line) {
    if (!line.operands.empty()) return "unexpected argument \"" + std::string(line.operands.front()) + "\"";
    if (options.progress) {
        for (const auto& [given, name] : {std::pair{options.coach, "--coach"}, std::pair{options.drill, "--drill"},
                                          std::pair{options.noRecord, "--no-record"}}) {
            if (given) return std::string(name) + " is for the game, which --progress does not start";
        }
    } else if (options.formatGiven) {
        return "--format says how --progress prints, and needs it";
    }
    return "";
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

// The notices name files and folders, which may hold any byte: escaped, none of them can
// drive the terminal.
void printNotices(const std::vector<std::string>& notices) {
    for (const std::string& notice : notices) {
        std::fprintf(stderr, "dealwise: %s\n", dw::escapeControls(notice).c_str());
    }
}

int runOnTerminal(const Options& options) {
    // The record and the drill need the values of every hold, shown in a panel or not, and so
    // does a game that judges by them.
    const bool recorded = options.coach || options.drill;
    const bool valued = recorded || options.teaching == dw::Teaching::Exact;
    std::optional<dw::ValueEngine> engine;
    std::optional<dw::DrillDeck> drillDeck;  // declared after the engine it reads, so ended first
    if (valued) startBuilding(engine);
    if (options.drill) startBuilding(drillDeck, *engine, options.teaching);
    // The game's session, made once: every line of the record names it, and so does the file.
    const std::string learnerSession = dw::sessionIdOf(static_cast<std::int64_t>(std::time(nullptr)), getpid());
    std::optional<dw::DiskRecord> record;
    if (recorded) record.emplace(dw::recordPlaceFromEnvironment(), learnerSession);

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
        game.coach.teaching = options.teaching;
        game.coach.figures.teaching = options.teaching;
        game.learner.tally.teaching = options.teaching;
        game.learner.record.wanted = recorded && !options.noRecord;
        game.learner.record.session = learnerSession;
    }
    if (drillDeck) {
        game.learner.drill.enabled = true;
        game.learner.drill.deck = &*drillDeck;
        game.learner.drill.namedLines = options.drillLines;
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

// The progress's own texts are plain ASCII; only its sparklines follow the locale's characters.
bool localeShowsUnicode() {
    std::setlocale(LC_CTYPE, "");
    return dw::localeIsUtf8();
}

// dealwise --progress: the record read as the game reads it, the figures on standard output,
// and on standard error whatever was left out.
int printProgress(const Options& options) {
    dw::DiskRecord record(dw::recordPlaceFromEnvironment());
    // What a chart mistake cost against the chart's hold is worked out again from its cards;
    // the tables that make that quick are built only if such a hand is met.
    std::optional<dw::DrawTables> tables;
    dw::ProgressBuilder counted(options.teaching, [&tables](const dw::DealtCards& cards) {
        if (!tables) tables = dw::DrawTables::build();
        return dw::countHolds(*tables, cards);
    });
    dw::RecordReader reader([&counted](const dw::RecordedHand& hand) { counted.add(hand); });
    record.readAll(reader);
    const dw::RecordReport& report = reader.report();
    const std::vector<std::string> leftOut = report.leftOut();
    printNotices(leftOut);
    if (!report.problems.empty() && report.files == 0) return exitFailure;

    const dw::Progress progress = counted.result();
    std::string text;
    if (options.json) {
        text = dw::progressJson(progress, record.place(), leftOut);
    } else {
        for (const std::string& line : dw::progressLines(progress, record.place(), localeShowsUnicode())) {
            text += line + "\n";
        }
    }
    // Progress that did not arrive (a full disk, a closed output) is no success.
    if (dw::printInformation(programName, text, "progress", stdout, stderr) != 0) return exitFailure;
    // What was left out tells first: the figures are of part of the record.
    if (!report.wholeAndOurs()) return exitPartlyRead;
    return progress.all.hands == 0 ? exitNothingRecorded : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    dw::CommandLine line = dw::parseCommandLine(argc, argv, optionTable(), options);
    if (line.error.empty()) line.error = optionConflict(options, line);
    if (const std::optional<int> status = dw::answerStandardRequests(line, programName, helpText, stdout, stderr)) {
        return *status;
    }
    if (options.progress) return printProgress(options);
    try {
        return runOnTerminal(options);
    } catch (const std::exception& error) {
        // The session has already given the terminal back while unwinding. The reason may
        // quote the environment (the terminal's type), which must not drive the terminal.
        std::fprintf(stderr, "dealwise: %s\n", dw::escapeControls(error.what()).c_str());
        return exitFailure;
    }
}
