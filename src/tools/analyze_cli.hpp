#pragma once
// The command-line advisor: reads hands as a learner types them ("Tc Ts Jd Qs Kh"), runs
// the strategy chart on each and prints one line per hand. Parsing, options and printing
// live here so that further options can be added as rows of the option table and as extra
// columns, without touching the reading loop.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "advisor/chart.hpp"
#include "advisor/machine_charts.hpp"
#include "cards/hand_category.hpp"
#include "command_line/option_table.hpp"
#include "ev/hand_report.hpp"
#include "tools/answer_formats.hpp"
#include "tools/hand_parser.hpp"

namespace dw::tools {

// ---- answers -----------------------------------------------------------------------

// Holds its own copy of the hand, so an answer may outlive the parse it came from (the
// card texts still point into the text that was parsed).
struct AnalyzedHand {
    ParsedHand hand;
    Advice advice;
    HandCategory category;  // of the five cards dealt
    DecidingLine line;      // of the machine's generated chart
};

AnalyzedHand analyze(const ParsedHand& hand, const ChartRunner& chart = jacksOrBetterRunner());

// Appends "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 HDHHH  Four to a straight ..."
// (no line end): the cards as typed, H held / D discarded in shown order, the deciding chart
// row, the dealt category, then the generated chart's line that decides, its hold and words.
void appendAnswer(const AnalyzedHand& analyzed, std::string& line);

// ---- options -----------------------------------------------------------------------

struct AnalyzeOptions {
    bool ev = false;        // every hold of each hand valued exactly, instead of the answer line
    bool game = false;      // the whole machine over every deal, instead of hands
    bool chart = false;     // the machine's generated chart, instead of hands
    bool machines = false;  // the named machines listed, instead of hands
    bool machineGiven = false;  // --machine was given
    bool payGiven = false;      // --pay was given
    std::string_view payList;   // its value, read once the machine is known
    AnswerFormat format = AnswerFormat::Text;  // of the answers and of --ev
    // The machine and its pay table, for the answers, --ev and --game; the hold --hold grades.
    EvSettings evSettings;
    std::vector<std::string_view> hands;  // hands given as arguments
    // Files of hands, one a line, answered after the hands given as arguments; "-" is standard
    // input, which is read when neither hands nor files are given.
    std::vector<std::string_view> files;
};

// The machine the options name.
inline const Machine& machineOf(const AnalyzeOptions& options) { return *options.evSettings.machine; }
// Whether a hand may name the joker: on joker poker only.
inline JokerCard jokerOf(const AnalyzeOptions& options) {
    return machineOf(options).wild == WildCards::Joker ? JokerCard::Read : JokerCard::Refused;
}
// Whether answering needs the exact values, and with them the machine's tables: for --ev,
// and for the answers of a machine without the trainer's chart, which are its best holds.
inline bool answersNeedValues(const AnalyzeOptions& options) {
    return options.ev || !machineOf(options).hasTrainerChart;
}

// The options of dealwise-analyze, one row each (--help and --version are every program's).
const std::vector<Option<AnalyzeOptions>>& optionTable();

// Reads the arguments after the program name into options: the hands are its operands. The
// command line's error names the first mistake, the options that do not go together included.
CommandLine parseOptions(int argc, const char* const* argv, AnalyzeOptions& options);

std::string helpText();

// ---- running -----------------------------------------------------------------------

// The whole answer line of a hand, line end included: appendAnswer, or its TSV or JSON form.
void appendAnswerLine(const ParsedHand& hand, std::string& text, AnswerFormat format = AnswerFormat::Text);

// What --ev prints for a hand whose holds were counted: the table and a blank line after it,
// or its TSV lines, or its JSON object.
void appendHandValues(const ParsedHand& hand, const HoldCounts& counts, const AnalyzeOptions& options,
                      std::string& text);

// The answer of a hand whose holds were counted, as the options ask: the values of every
// hold with --ev, else the best hold's answer line (on a machine without the trainer's chart).
void appendValuedAnswer(const ParsedHand& hand, const HoldCounts& counts, const AnalyzeOptions& options,
                        std::string& text);

// "dealwise-analyze: hands.txt: line 4: unknown value ..." with its line end (no file for
// the arguments and standard input); problem is describeHandError's or tooLongProblem's.
std::string handErrorLine(const HandPlace& place, const std::string& problem);

// No hand is anywhere near this long; a longer line is read to its end without being kept,
// so memory stays flat whatever the input.
inline constexpr std::size_t maxHandLineBytes = 4096;
std::string tooLongProblem();

// Answers every hand of the options, then every line of their files, or every line of in
// when there are neither. Returns 0, or 1 when any hand or file could not be read (its error
// goes to err, and with --format=json an object among the answers, and the rest are still
// answered) or the answers could not be written.
int runAnalyze(const AnalyzeOptions& options, std::FILE* in, std::FILE* out, std::FILE* err);

// The whole program: 0, 1 for a hand that could not be read, 2 for a bad option.
int analyzeMain(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace dw::tools
