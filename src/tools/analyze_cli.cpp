#include "tools/analyze_cli.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "command_line/help_layout.hpp"
#include "command_line/standard_requests.hpp"
#include "charts/chart_generator.hpp"
#include "charts/chart_measure.hpp"
#include "charts/chart_report.hpp"
#include "ev/game_report.hpp"
#include "ev/pay_schedule.hpp"
#include "ev/report_text.hpp"
#include "text/bounded_lines.hpp"
#include "text/terminal_text.hpp"
#include "tools/batch_answers.hpp"
#include "tools/best_answers.hpp"
#include "tools/machine_reports.hpp"

namespace dw::tools {

namespace {

constexpr std::string_view programName = "dealwise-analyze";

// The most lines a chart made for another pay table has.
constexpr int generatedChartLines = 50;

// Whether a machine pays on the lines of 9/6 jacks or better, whatever it pays: the charts
// are made for those.
bool jacksOrBetterLines(const Machine& machine) {
    const Machine& jacks = jacksOrBetter96();
    if (machine.lineCount != jacks.lineCount) return false;
    for (int line = 0; line < machine.lineCount; ++line) {
        if (machine.lines[static_cast<std::size_t>(line)].key != jacks.lines[static_cast<std::size_t>(line)].key) {
            return false;
        }
    }
    return true;
}

// The exact-value options only make sense together in some ways; "" when they do.
std::string evOptionConflict(const AnalyzeOptions& options) {
    const bool hands = !options.hands.empty() || !options.files.empty();
    if (options.machines && (options.ev || options.game || options.chart || hands || options.machineGiven ||
                             options.payGiven || options.evSettings.playerHold)) {
        return "--machines lists every machine at its own pays and takes no hands, --machine, --pay, --ev, --hold, "
               "--game or --chart";
    }
    if ((options.ev ? 1 : 0) + (options.game ? 1 : 0) + (options.chart ? 1 : 0) > 1) {
        return "choose one of --ev, --game and --chart";
    }
    if (options.game && hands) return "--game analyses every deal and takes no hands";
    if (options.chart && hands) return "--chart makes the machine's chart and takes no hands";
    if (options.evSettings.playerHold && !options.ev) return "--hold grades a hold of --ev and needs it";
    // The chart's answers do not look at the pays; the best holds of another machine do.
    if (options.payGiven && !options.ev && !options.game && !options.chart && machineOf(options).hasTrainerChart) {
        return "--pay changes the values of --ev, --game and --chart and needs one of them";
    }
    if (options.chart && !jacksOrBetterLines(machineOf(options))) {
        return "--chart makes charts of the jacks-or-better lines only, so far (job96 or job85, at any pays)";
    }
    if (options.chart && options.format == AnswerFormat::Tsv) return "--chart prints text or json, not tsv";
    return "";
}

bool customPays(const AnalyzeOptions& options) { return options.evSettings.schedule != defaultPaySchedule(); }

// The chart of the machine, stored or made for its pay table, and what it does over every deal.
std::string chartOutput(const AnalyzeOptions& options) {
    const DrawTables tables = DrawTables::build();
    const MachineDeals machine = jacksOrBetterDeals(tables, options.evSettings.schedule);
    const GeneratedChart chart = customPays(options) ? generateChart(machine, {generatedChartLines, 0}) : jacksOrBetterChart();
    const ChartMeasure measure = measureChart(machine, chart);
    return options.format == AnswerFormat::Json ? chartReportJson(machine, chart, measure, jsonFormatVersion)
                                                : chartReport(machine, chart, measure);
}

// Every category an answer line can name, in the order they are tested (Nothing is the
// last), blank-separated.
std::string categoryNames() {
    std::string names;
    for (int i = 0; i <= static_cast<int>(HandCategory::Nothing); ++i) {
        if (i > 0) names += ' ';
        names += categoryName(static_cast<HandCategory>(i));
    }
    return names;
}

}  // namespace

// ---- answers -----------------------------------------------------------------------

AnalyzedHand analyze(const ParsedHand& hand, const ChartRunner& chart) {
    // The advice carries the analysis of the cards: the category comes from it rather than
    // from analysing them a second time.
    const Advice advice = adviseHand(hand.values, hand.suits);
    const ChartPick pick = chart.pick(hand.cards);
    return {hand, advice, classifyHand(advice.analysis), {pick, chart.lineWords(pick.line)}};
}

void appendAnswer(const AnalyzedHand& analyzed, std::string& line) {
    // Sized first and then written in place: millions of lines go through here, and a
    // growth check per character cost more than the chart.
    const std::string_view category = categoryName(analyzed.category);
    const int row = analyzed.advice.row;
    const int chartLine = analyzed.line.pick.line;
    std::size_t size = 4 + 2 + 5 + 6 + (row >= 10 ? 2 : 1) + 2 + category.size() + 7 + (chartLine >= 10 ? 2 : 1) + 1 +
                       5 + 2 + analyzed.line.words.size();
    for (const std::string_view token : analyzed.hand.tokens) size += token.size();
    const std::size_t start = line.size();
    line.resize(start + size);
    char* at = line.data() + start;
    // Byte by byte: the pieces are a few bytes long, and a call to memcpy for each cost more.
    const auto put = [&at](std::string_view text) {
        for (const char c : text) *at++ = c;
    };
    for (std::size_t i = 0; i < 5; ++i) {
        if (i > 0) *at++ = ' ';
        put(analyzed.hand.tokens[i]);
    }
    put("  ");
    for (int discard : analyzed.advice.chartPlay) *at++ = discard != 0 ? 'D' : 'H';
    put("  row ");
    if (row >= 10) *at++ = static_cast<char>('0' + row / 10);
    *at++ = static_cast<char>('0' + row % 10);
    put("  ");
    put(category);
    put("  line ");
    if (chartLine >= 10) *at++ = static_cast<char>('0' + chartLine / 10);
    *at++ = static_cast<char>('0' + chartLine % 10);
    *at++ = ' ';
    for (int i = 0; i < 5; ++i) *at++ = (analyzed.line.pick.held >> i & 1) != 0 ? 'H' : 'D';
    put("  ");
    put(analyzed.line.words);
}

// ---- options -----------------------------------------------------------------------

const std::vector<Option<AnalyzeOptions>>& optionTable() {
    static const std::vector<Option<AnalyzeOptions>> table{
        {"--format", "", "FORMAT", "text (the default), tsv or json (see below)",
         [](AnalyzeOptions& options, std::string_view value) {
             const std::optional<AnswerFormat> format = parseAnswerFormat(value);
             if (format) options.format = *format;
             return format ? std::string() : "the formats are text, tsv and json: \"" + std::string(value) + "\"";
         }},
        {"--file", "", "FILE", "answer the hands in FILE, one a line (- for standard input); may be given again",
         [](AnalyzeOptions& options, std::string_view value) {
             options.files.push_back(value);
             return std::string();
         }},
        {"--ev", "", "", "value every hold of each hand exactly (see below)", setsFlag(&AnalyzeOptions::ev)},
        {"--hold", "", "HDHHH", "with --ev: also grade this hold against the best (BEST, MINOR under 0.05 coins, MAJOR), H hold, D "
         "discard",
         [](AnalyzeOptions& options, std::string_view value) {
             std::string error;
             options.evSettings.playerHold = parseHoldPattern(value, error);
             return error;
         }},
        {"--game", "", "", "the whole machine over every deal (see below)", setsFlag(&AnalyzeOptions::game)},
        {"--chart", "", "", "the machine's chart in plain words, made from the exact values, with what each line costs (see below)",
         setsFlag(&AnalyzeOptions::chart)},
        {"--machine", "", "NAME", "the machine, by a name --machines lists (default 9/6 jacks or better)",
         [](AnalyzeOptions& options, std::string_view value) {
             const Machine* machine = findMachine(value);
             if (machine == nullptr) return "no machine is called \"" + std::string(value) + "\" (--machines lists them)";
             options.evSettings.machine = machine;
             options.machineGiven = true;
             return std::string();
         }},
        {"--machines", "", "", "list the machines, their pay lines and what perfect play returns",
         setsFlag(&AnalyzeOptions::machines)},
        {"--pay", "", "LIST", "another pay table for the machine, in the order of its lines (see below)",
         [](AnalyzeOptions& options, std::string_view value) {
             options.payList = value;
             options.payGiven = true;
             return std::string();
         }},
    };
    return table;
}

CommandLine parseOptions(int argc, const char* const* argv, AnalyzeOptions& options) {
    CommandLine line = parseCommandLine(argc, argv, optionTable(), options);
    options.hands = line.operands;
    // A pay list is read by the machine's lines, wherever --machine stands on the line.
    const Machine& machine = machineOf(options);
    options.evSettings.schedule = paysOf(machine);
    if (line.error.empty() && options.payGiven) {
        std::string error;
        if (const auto schedule = parsePaySchedule(options.payList, machine, error)) {
            options.evSettings.schedule = *schedule;
        } else {
            line.error = "option --pay: " + error;
        }
    }
    // The stored chart is the trainer's machine's at its own pays; runAnalyze makes one for
    // other pays of its lines, and other machines have none yet.
    if (!machine.hasTrainerChart || customPays(options)) options.evSettings.generatedChart = nullptr;
    if (line.error.empty()) line.error = evOptionConflict(options);
    return line;
}

std::string helpText() {
    return "Usage: dealwise-analyze [OPTION]... [HAND]...\n"
           "       dealwise-analyze [OPTION]... --file hands.txt\n"
           "       dealwise-analyze [OPTION]... < hands.txt\n"
           "       dealwise-analyze --machines\n"
           "\n" +
           filledParagraphs({
               "Says which cards to hold in a dealt hand of five-card draw poker. On the trainer's machine, 9/6 "
               "jacks or better (nothing wild), it is the hold of the trainer's strategy chart; on any other "
               "machine that --machine names (--machines lists them: jacks or tens or better, the bonus family, "
               "deuces wild, joker poker) it is the hold worth the most.",
               "A HAND is five cards in the order they are shown, separated by blanks, for example \"Tc Ts Jd Qs "
               "Kh\". A card is a value, A 2 3 4 5 6 7 8 9 T J Q K (or 10 for the ten), and a suit, c s d h "
               "(clubs, spades, diamonds, hearts), in either case; on joker poker the joker is Jk (or X). A # "
               "starts a comment, which runs to the end of the line.",
               "Each HAND argument gets one answer line. Then the hands of each --file are answered, one a line "
               "(lines without cards, blank or only a comment, are skipped); without HAND arguments or files the "
               "hands are read so from standard input. They are answered in order; the answers are written out "
               "whenever no more input is waiting, so a program may write a hand and wait for its answer. An "
               "answer line holds, two blanks apart: the five cards as given, the hold in shown order (H held, D "
               "discarded), the chart row that decided it, the category of the five cards dealt (" +
                   categoryNames() +
                   "), and the line of the machine's own chart (see --chart) that decides it, with the hold it "
                   "keeps and its words:",
           }) +
           "\n"
           "  $ dealwise-analyze \"Kh Qh 5c 7d 2s\"\n"
           "  Kh Qh 5c 7d 2s  HHDDD  row 52  Nothing  line 19 HHDDD  Two suited high cards\n"
           "\n" +
           filledParagraphs({
               "On a machine without the trainer's chart the answer is the hold worth the most: the place of the "
               "row says best, the category is the machine's pay line of the five cards by its key (as --machines "
               "--format=json names them), and no chart line follows:",
           }) +
           "\n"
           "  $ dealwise-analyze --machine \"full pay deuces wild\" \"2c 2s 5h 9d Kc\"\n"
           "  2c 2s 5h 9d Kc  HHDDD  best  ThreeOfAKind\n"
           "\n" +
           filledParagraphs({
               "A hand that cannot be read (an unknown value or suit, fewer or more than five cards, the same "
               "card twice, the joker where the deck has none) gets a one-line error on standard error naming its "
               "file, its line or argument number and the problem; the other hands are still answered.",
           }) +
           "\n" + optionsHelp(optionInfos(optionTable())) + "\n" +
           filledParagraphs({
               "With --ev each hand gets, instead of its answer line, its 32 holds best first: the hold, the "
               "cards held, the coins the five-coin bet returns on average, the same per coin bet as a decimal "
               "and as an exact fraction; then the best hold, the chart's hold with its row and what it costs "
               "against the best, the hold of the machine's own chart with its line, and the --hold hold with "
               "its cost and its grade (the charts where the machine has them). --game prints the return of best play and, on "
               "the trainer's machine, of the chart over every deal and draw, as an exact fraction and a "
               "decimal, how many final hands land on each pay line under both, for each chart row the deals it "
               "takes, those it plays worse than best play and the coins that costs, and the deals where the "
               "chart loses most.",
               "Of holds worth exactly the same, the best is the more volatile, the one whose pays have the "
               "larger mean square, and where that is the same too the one shown first: the published tables of "
               "final hands mostly break such ties so. It never changes a return, only how many final hands land "
               "on some lines of deuces wild and joker poker.",
               "--pay LIST gives the machine other pays: a whole number of coins from 0 to 100000 for each of "
               "its paying lines in its order, separated by commas (--machines lists them). For 9/6 jacks or "
               "better they are royal flush, straight flush, four of a kind, full house, flush, straight, three "
               "of a kind, two pair, jacks or better (default " +
                   payScheduleText(defaultPaySchedule()) +
                   "). There the chart's answers do not depend on them, so --pay needs --ev, --game or --chart.",
               "--machines lists every machine: its name and short name (either one for --machine, in any "
               "case, blanks aside), its family and deck, what perfect play returns as a percentage and as an "
               "exact fraction, and its pay lines with their pays.",
               "--chart prints the machine's own chart, made from the exact value of every hold of every deal: "
               "numbered lines in plain words, of which you keep the first that your five cards hold. Each line "
               "says how many deals it decides, on how many of them its hold is worth less than the best, and "
               "the coins that costs, on a hand it decides and per 1000 hands; then the return of the chart "
               "beside that of perfect play, as exact fractions, and the deals where the chart gives up most. "
               "The chart of the default pays is stored; for another --pay LIST it is made first, which takes "
               "a second or two (and --ev with --pay makes it too, to name its lines). Charts are made so far "
               "for the lines of jacks or better (job96 and job85):",
           }) +
           "\n"
           "  $ dealwise-analyze --chart\n"
           "  $ dealwise-analyze --chart --pay 800,50,25,8,5,4,3,2,1 --format=json\n"
           "\n" +
           filledParagraphs({
               "--format=tsv and --format=json are for other programs: tsv writes the fields of an answer "
               "separated by tabs, json one JSON object a line. Cards are written with the values A 2-9 T J Q K "
               "and the suits c s d h, the joker Jk, however they were typed, and the fields keep their names "
               "and order from one version to the next. An answer has: cards, hold, held (the cards held; none "
               "for a draw of five), row, category, then the machine's chart: chartLine, chartLineHold and "
               "chartLineWords in tsv, chartLine (line, words, hold, held) in json. On a machine without the "
               "trainer's chart the row is empty in tsv and null in json, and the chart line's fields are empty "
               "in tsv and left out of json. With "
               "--ev, tsv writes a line for each hold, best first: cards, hold, held, coins (back for the five "
               "coins bet), perCoin, exact (per coin, as a fraction), cost (the coins it gives up against the "
               "best hold), marks (best, chart, yours, line, separated by commas), row (the chart's, on every "
               "line of the hand), chartLine and chartLineHold (the machine's chart's, likewise); json writes an "
               "object for each hand: cards, pays, holds (each with hold, held, coins, perCoin, exact, cost), "
               "best, chart (hold, row, rule, cost), with --hold yours (hold, cost), and chartLine (line, words, "
               "hold, cost); without the trainer's chart, chart is null and chartLine left out. --chart "
               "--format=json writes one object: machine (name, pays), deals, denominator, reading, gaps, lines "
               "(each with line, words, condition, deals, differing, lost, lostPerHand, lostPerThousandHands), "
               "best and chart (paid, exact, decimal, percent), unsettledTies and costliest (cards, deals, line, "
               "chart, best, lost, loses); paid and lost are pay per coin over the denominator. In json a hand "
               "that cannot be read is an object too, in its place: error, file (for a --file), line or "
               "argument; and every object ends with version, the version of its format. The manual page names "
               "the JSON Schemas installed for them.",
               "--game in tsv writes a line for each return (return, best or chart, paid, denominator, "
               "decimal), each pay line (line, name, key, pay, best, chart) and each chart row (row, number, "
               "rule, deals, differing, coins lost per hand); in json one object: machine, shortName, deals, "
               "dealClasses, drawDenominator, denominator, pays, best and chart (paid, exact, return), lines "
               "(name, key, pays, best, chart), rows (row, rule, deals, differing, lostPerHand) and costliest "
               "(cards, deals, row, chart, best, loses). --machines in tsv writes a line for each machine "
               "(shortName, name, family, deck, pays, return, exact); in json an object a line (name, "
               "shortName, family, deck, wild, lines of name, key and pays, return, exact).",
               "An option's value follows it, as --pay=LIST or --pay LIST; -- ends the options, so that every "
               "argument after it is a hand.",
               "Exit status: 0 when every hand was answered, 1 when any hand could not be read (or a file or "
               "the input could not be read, or the answers written), 2 for a bad option.",
           });
}

// ---- running -----------------------------------------------------------------------

void appendAnswerLine(const ParsedHand& hand, std::string& text, AnswerFormat format) {
    const AnalyzedHand analyzed = analyze(hand);
    switch (format) {
        case AnswerFormat::Text:
            appendAnswer(analyzed, text);
            break;
        case AnswerFormat::Tsv:
            appendTsvAnswer(hand.cards, analyzed.advice, analyzed.category, analyzed.line, text);
            break;
        case AnswerFormat::Json:
            appendJsonAnswer(hand.cards, analyzed.advice, analyzed.category, analyzed.line, text);
            break;
    }
    text += '\n';
}

void appendValuedAnswer(const ParsedHand& hand, const HoldCounts& counts, const AnalyzeOptions& options,
                        std::string& text) {
    if (options.ev) {
        appendHandValues(hand, counts, options, text);
        return;
    }
    const Machine& machine = machineOf(options);
    appendBestAnswer(machine, hand, bestAnswer(machine, options.evSettings.schedule, hand, counts), options.format, text);
    text += '\n';
}

void appendHandValues(const ParsedHand& hand, const HoldCounts& counts, const AnalyzeOptions& options,
                      std::string& text) {
    switch (options.format) {
        case AnswerFormat::Text:
            text += handValuesReport(hand.cards, counts, options.evSettings);
            text += '\n';
            return;
        case AnswerFormat::Tsv:
            text += handValuesTsv(hand.cards, counts, options.evSettings);
            return;
        case AnswerFormat::Json:
            text += handValuesJson(hand.cards, counts, options.evSettings);
            return;
    }
}

std::string handErrorLine(const HandPlace& place, const std::string& problem) {
    const std::string file = place.file.empty() ? std::string() : escapeControls(place.file) + ": ";
    return std::string(programName) + ": " + file + std::string(place.unit) + " " + std::to_string(place.number) +
           ": " + problem + "\n";
}

std::string tooLongProblem() {
    return "longer than " + std::to_string(maxHandLineBytes) + " bytes, which no hand is";
}

namespace {

// Answers go out in large writes: millions of hands are piped through at once. When a
// person types at a terminal, each answer is written at once instead.
class AnswerWriter {
public:
    AnswerWriter(std::FILE* out, std::FILE* err, bool eachLine, AnswerFormat format, const Machine& machine)
        : out_(out), err_(err), eachLine_(eachLine), format_(format), valuer_(machine) {
        buffer_.reserve(capacity + 256);
    }
    ~AnswerWriter() { flush(); }
    AnswerWriter(const AnswerWriter&) = delete;
    AnswerWriter& operator=(const AnswerWriter&) = delete;

    void answer(const ParsedHand& hand, const AnalyzeOptions& options) {
        if (answersNeedValues(options)) {
            appendValuedAnswer(hand, valuer_.count(hand.cards), options, buffer_);
        } else {
            appendAnswerLine(hand, buffer_, options.format);
        }
        if (eachLine_ || buffer_.size() >= capacity) flush();
    }

    // An error names its line; the answers before it are written first so that both read in
    // order when they share a terminal. In JSON it is an answer too, at once: whoever wrote
    // the hand waits for an answer to it.
    void error(const HandPlace& place, const std::string& problem) {
        if (format_ == AnswerFormat::Json) {
            appendJsonError(place, problem, buffer_);
            buffer_ += '\n';
        }
        flush();
        std::fflush(out_);
        std::fputs(handErrorLine(place, problem).c_str(), err_);
        std::fflush(err_);
    }

    void flush() {
        if (buffer_.empty()) return;
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size()) failed_ = true;
        if (eachLine_) std::fflush(out_);
        buffer_.clear();
    }

    bool failed() const { return failed_; }

private:
    static constexpr std::size_t capacity = 1 << 16;
    std::FILE* out_;
    std::FILE* err_;
    bool eachLine_;
    AnswerFormat format_;
    bool failed_ = false;
    std::string buffer_;
    HandValuer valuer_;
};

// The texts to answer, one hand each: the hand arguments, or the lines of a file or of
// standard input. The two differ only in what an error calls a hand and in blank lines,
// which are no hand, while an empty argument is a hand with no cards.
class HandTexts {
public:
    using Status = BoundedLineReader::Status;

    explicit HandTexts(const std::vector<std::string_view>& arguments)
        : arguments_(&arguments), lines_(nullptr, maxHandLineBytes) {}
    // file: its name as given, "" for standard input.
    HandTexts(std::FILE* in, std::string_view file) : in_(in), file_(file), lines_(in, maxHandLineBytes) {}

    // The next text, valid until the next call: a Line, or a TooLong line that is not kept;
    // End when there are no more, ReadError when the input could not be read.
    Status next(std::string_view& text) {
        if (in_ == nullptr) {
            if (number_ == static_cast<long>(arguments_->size())) return Status::End;
            text = (*arguments_)[static_cast<std::size_t>(number_++)];
            return Status::Line;
        }
        const Status status = lines_.next(text);
        if (status == Status::Line || status == Status::TooLong) ++number_;
        return status;
    }

    // Of the last text, numbered from 1.
    HandPlace place() const { return {file_, in_ == nullptr ? "argument" : "line", number_}; }
    bool blankIsNoHand() const { return in_ != nullptr; }
    // A person typing hands at a terminal.
    bool typed() const { return in_ != nullptr && isatty(fileno(in_)) != 0; }
    int readError() const { return lines_.readError(); }

private:
    const std::vector<std::string_view>* arguments_ = nullptr;
    std::FILE* in_ = nullptr;  // null when the texts are the arguments
    std::string_view file_;
    long number_ = 0;
    BoundedLineReader lines_;
};

// What answering all the inputs came to.
struct Outcome {
    bool anyBad = false;      // a hand could not be read
    bool unreadable = false;  // nor could an input, or part of it
    bool writeFailed = false;
    int writeError = 0;  // errno of the failed write
};

// The texts answered one after another, as they come.
void answerEach(const AnalyzeOptions& options, HandTexts& texts, std::FILE* out, std::FILE* err, Outcome& outcome) {
    AnswerWriter writer(out, err, texts.typed(), options.format, machineOf(options));
    std::string_view text;
    for (HandTexts::Status status; (status = texts.next(text)) != HandTexts::Status::End;) {
        if (status == HandTexts::Status::ReadError) break;
        if (status == HandTexts::Status::TooLong) {
            writer.error(texts.place(), tooLongProblem());
            outcome.anyBad = true;
            continue;
        }
        const HandParse parse = parseHand(text, jokerOf(options));
        if (parse.cardCount == 0 && texts.blankIsNoHand()) continue;
        if (parse.error != HandError::None) {
            writer.error(texts.place(), describeHandError(parse));
            outcome.anyBad = true;
        } else {
            writer.answer(parse.hand, options);
        }
    }
    writer.flush();
    if ((writer.failed() || std::fflush(out) != 0) && !outcome.writeFailed) {
        outcome.writeFailed = true;
        outcome.writeError = errno;
    }
}

void sayUnreadable(std::string_view file, int error, std::FILE* err) {
    const std::string name = file.empty() ? "standard input" : escapeControls(file);
    std::fprintf(err, "%s: cannot read %s: %s\n", std::string(programName).c_str(), name.c_str(),
                 std::strerror(error));
}

// The lines of in: in batches on every core, or as they come from a person typing them.
// file: the name to give in errors, "" for standard input.
void answerLines(const AnalyzeOptions& options, std::FILE* in, std::string_view file, std::FILE* out, std::FILE* err,
                 Outcome& outcome) {
    int readError = 0;
    if (answersInBatches(options, in) || valuesInBatches(options, in)) {
        const BatchOutcome batches = answerInBatches(options, in, out, err, 0, file);
        outcome.anyBad |= batches.anyBad;
        readError = batches.readError;
        if ((batches.writeFailed || std::fflush(out) != 0) && !outcome.writeFailed) {
            outcome.writeFailed = true;
            outcome.writeError = batches.writeFailed ? batches.writeError : errno;
        }
    } else {
        HandTexts texts(in, file);
        answerEach(options, texts, out, err, outcome);
        readError = texts.readError();
    }
    if (readError != 0) {
        sayUnreadable(file, readError, err);
        outcome.unreadable = true;
    }
}

bool writeAll(const std::string& text, std::FILE* out) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
}

}  // namespace

int runAnalyze(const AnalyzeOptions& options, std::FILE* in, std::FILE* out, std::FILE* err) {
    Outcome outcome;
    // Another pay table given to the jacks-or-better lines has a chart of its own, made before
    // its first hand is valued; a named machine's values are not kept waiting for one.
    AnalyzeOptions settled = options;
    std::optional<GeneratedChart> made;
    if (options.ev && options.payGiven && customPays(options) && jacksOrBetterLines(machineOf(options))) {
        const DrawTables tables = DrawTables::build();
        made = generateChart(jacksOrBetterDeals(tables, options.evSettings.schedule), {generatedChartLines, 0});
        settled.evSettings.generatedChart = &*made;
    }
    if (options.machines || options.game || options.chart) {
        std::string report;
        if (options.machines) {
            report = machinesList(options.format);
        } else if (options.chart) {
            report = chartOutput(options);
        } else {
            const GameAnalysis game = analyseGame(DrawTables::build(machineOf(options)), options.evSettings.schedule);
            report = options.format == AnswerFormat::Text ? gameReport(game) : gameData(game, options.format);
        }
        if (!writeAll(report, out)) {
            outcome.writeFailed = true;
            outcome.writeError = errno;
        }
    } else {
        if (!options.hands.empty()) {
            HandTexts texts(settled.hands);
            answerEach(settled, texts, out, err, outcome);
        }
        if (options.hands.empty() && options.files.empty()) answerLines(settled, in, "", out, err, outcome);
        for (const std::string_view file : options.files) {
            if (outcome.writeFailed) break;
            if (file == "-") {
                answerLines(settled, in, "", out, err, outcome);
                continue;
            }
            std::FILE* opened = std::fopen(std::string(file).c_str(), "r");
            if (opened == nullptr) {
                sayUnreadable(file, errno, err);
                outcome.unreadable = true;
                continue;
            }
            answerLines(settled, opened, file, out, err, outcome);
            std::fclose(opened);
        }
    }
    if (outcome.writeFailed) {
        std::fprintf(err, "%s: cannot write the answers: %s\n", std::string(programName).c_str(),
                     std::strerror(outcome.writeError));
        return 1;
    }
    return outcome.anyBad || outcome.unreadable ? 1 : 0;
}

int analyzeMain(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
    AnalyzeOptions options;
    const CommandLine line = parseOptions(argc, argv, options);
    if (const std::optional<int> status = answerStandardRequests(line, programName, helpText, out, err)) return *status;
    return runAnalyze(options, in, out, err);
}

}  // namespace dw::tools
