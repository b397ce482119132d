#include "tools/analyze_cli.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "ev/game_report.hpp"
#include "ev/pay_schedule.hpp"
#include "ev/report_text.hpp"
#include "text/bounded_lines.hpp"
#include "text/terminal_text.hpp"
#include "tools/batch_answers.hpp"

namespace dw::tools {

namespace {

constexpr std::string_view programName = "dealwise-analyze";

// The exact-value options only make sense together in some ways; "" when they do.
std::string evOptionConflict(const AnalyzeOptions& options) {
    if (options.ev && options.game) return "choose one of --ev and --game";
    if (options.game && !options.hands.empty()) return "--game analyses every deal and takes no hands";
    if (options.evSettings.playerHold && !options.ev) return "--hold grades a hold of --ev and needs it";
    if (options.payGiven && !options.ev && !options.game) {
        return "--pay changes the values of --ev and --game and needs one of them";
    }
    if (options.game && options.format != AnswerFormat::Text) {
        return "--format is for the answers and --ev; --game prints its report as text";
    }
    return "";
}

// The help's text is filled by hand to about this width; the parts of it made from the
// program's own names are filled to it by wrapped().
constexpr std::size_t helpWidth = 82;

// The words of text on lines of at most helpWidth columns, each line ended.
std::string wrapped(std::string_view text) {
    std::string lines;
    std::size_t lineLength = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view word = text.substr(pos, end - pos);
        if (lineLength > 0 && lineLength + 1 + word.size() > helpWidth) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
        pos = end + 1;
    }
    return lines + '\n';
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

// The action of an option without a value: it only switches its flag on.
auto setsFlag(bool AnalyzeOptions::*flag) {
    return [flag](AnalyzeOptions& options, std::string_view) {
        options.*flag = true;
        return std::string();
    };
}

}  // namespace

// ---- answers -----------------------------------------------------------------------

AnalyzedHand analyze(const ParsedHand& hand) {
    // The advice carries the analysis of the cards: the category comes from it rather than
    // from analysing them a second time.
    const Advice advice = adviseHand(hand.values, hand.suits);
    return {hand, advice, classifyHand(advice.analysis)};
}

void appendAnswer(const AnalyzedHand& analyzed, std::string& line) {
    // Sized first and then written in place: millions of lines go through here, and a
    // growth check per character cost more than the chart.
    const std::string_view category = categoryName(analyzed.category);
    const int row = analyzed.advice.row;
    std::size_t size = 4 + 2 + 5 + 6 + (row >= 10 ? 2 : 1) + 2 + category.size();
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
    for (int discard : analyzed.advice.correctPlay) *at++ = discard != 0 ? 'D' : 'H';
    put("  row ");
    if (row >= 10) *at++ = static_cast<char>('0' + row / 10);
    *at++ = static_cast<char>('0' + row % 10);
    put("  ");
    put(category);
}

// ---- options -----------------------------------------------------------------------

const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table{
        {"--help", "-h", "", "show this help and exit", setsFlag(&AnalyzeOptions::help)},
        {"--version", "", "", "show the version and exit", setsFlag(&AnalyzeOptions::version)},
        {"--format", "", "FORMAT", "text (the default), tsv or json (see below)",
         [](AnalyzeOptions& options, std::string_view value) {
             const std::optional<AnswerFormat> format = parseAnswerFormat(value);
             if (format) options.format = *format;
             return format ? std::string() : "the formats are text, tsv and json: \"" + std::string(value) + "\"";
         }},
        {"--ev", "", "", "value every hold of each hand exactly (see below)", setsFlag(&AnalyzeOptions::ev)},
        {"--hold", "", "HDHHH", "with --ev: also grade this hold, H hold, D discard",
         [](AnalyzeOptions& options, std::string_view value) {
             std::string error;
             options.evSettings.playerHold = parseHoldPattern(value, error);
             return error;
         }},
        {"--game", "", "", "the whole machine over all 2598960 deals (see below)", setsFlag(&AnalyzeOptions::game)},
        {"--pay", "", "LIST", "with --ev or --game: another pay table (see below)",
         [](AnalyzeOptions& options, std::string_view value) {
             std::string error;
             if (const auto schedule = parsePaySchedule(value, error)) options.evSettings.schedule = *schedule;
             options.payGiven = true;
             return error;
         }},
    };
    return table;
}

bool parseOptions(int argc, const char* const* argv, AnalyzeOptions& options, std::string& error) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            options.hands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : optionTable()) {
            if (name == s.name || (!s.shortName.empty() && name == s.shortName)) spec = &s;
        }
        if (spec == nullptr) {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
        std::string_view value;
        if (spec->valueName.empty()) {
            if (equals != std::string_view::npos) {
                error = "option " + std::string(spec->name) + " takes no value";
                return false;
            }
        } else if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            error = "option " + std::string(spec->name) + " needs a value (" + std::string(spec->valueName) + ")";
            return false;
        }
        error = spec->apply(options, value);
        if (!error.empty()) {
            error = "option " + std::string(spec->name) + ": " + error;
            return false;
        }
    }
    if (!options.help && !options.version) error = evOptionConflict(options);
    return error.empty();
}

std::string helpText() {
    std::string text =
        "Usage: dealwise-analyze [OPTION]... [HAND]...\n"
        "       dealwise-analyze [OPTION]... < hands.txt\n"
        "\n"
        "Says which cards the trainer's strategy chart holds in a dealt hand of five-card\n"
        "draw poker (jacks or better, nothing wild).\n"
        "\n"
        "A HAND is five cards in the order they are shown, separated by blanks, for example\n"
        "\"Tc Ts Jd Qs Kh\". A card is a value, A 2 3 4 5 6 7 8 9 T J Q K (or 10 for the ten),\n"
        "and a suit, c s d h (clubs, spades, diamonds, hearts), in either case. A # starts\n"
        "a comment, which runs to the end of the line.\n"
        "\n"
        "Each HAND argument gets one answer line. Without HAND arguments the hands are read\n"
        "from standard input, one a line (lines without cards, blank or only a comment, are\n"
        "skipped), and answered in order; the answers are written out whenever no more\n"
        "input is waiting, so a program may write a hand and wait for its answer.\n"
        "An answer line holds, two blanks apart: the five cards as given, the hold in shown\n"
        "order (H held, D discarded), the chart row that decided it, and the category of\n";
    text += wrapped("the five cards dealt (" + categoryNames() + "):");
    text +=
        "\n"
        "  $ dealwise-analyze \"Tc Ts Jd Qs Kh\"\n"
        "  Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair\n"
        "\n"
        "A hand that cannot be read (an unknown value or suit, fewer or more than five\n"
        "cards, the same card twice) gets a one-line error on standard error naming its\n"
        "line, or argument, number and the problem; the other hands are still answered.\n"
        "\n"
        "Options:\n";
    for (const OptionSpec& spec : optionTable()) {
        std::string names = "  ";
        if (!spec.shortName.empty()) names.append(spec.shortName).append(", ");
        names.append(spec.name);
        if (!spec.valueName.empty()) names.append("=").append(spec.valueName);
        names.resize(std::max<std::size_t>(names.size() + 2, 24), ' ');
        text.append(names).append(spec.help).append("\n");
    }
    text +=
        "\n"
        "With --ev each hand gets, instead of its answer line, its 32 holds best first: the\n"
        "hold, the cards held, the coins the five-coin bet returns on average, the same per\n"
        "coin bet as a decimal and as an exact fraction; then the best hold, the chart's hold\n"
        "with its row and what it costs against the best, and the --hold hold and its cost.\n"
        "--game prints the return of best play and of the chart over every deal and draw,\n"
        "the chance of each final hand under both, for each chart row the deals it takes,\n"
        "those it plays worse than best play and the coins that costs, and the deals where\n"
        "the chart loses most. --pay LIST gives the pay per coin of the nine paying hands,\n"
        "royal flush, straight flush, four of a kind, full house, flush, straight, three of\n"
        "a kind, two pair, jacks or better (default " +
        payScheduleText(defaultPaySchedule()) +
        ").\n"
        "\n"
        "--format=tsv and --format=json are for other programs: tsv writes the fields of an\n"
        "answer separated by tabs, json one JSON object a line. Cards are written with the\n"
        "values A 2-9 T J Q K and the suits c s d h, however they were typed, and the fields\n"
        "keep their names and order from one version to the next. An answer has: cards,\n"
        "hold, held (the cards held; none for a draw of five), row and category. With --ev,\n"
        "tsv writes a line for each hold, best first: cards, hold, held, coins (back for the\n"
        "five coins bet), perCoin, exact (per coin, as a fraction), cost (the coins it gives\n"
        "up against the best hold), marks (best, chart, yours, separated by commas) and row\n"
        "(the chart's, on every line of the hand); json writes an object for each hand:\n"
        "cards, pays, holds (each with hold, held, coins, perCoin, exact, cost), best, chart\n"
        "(hold, row, rule, cost) and, with --hold, yours (hold, cost).\n"
        "\n"
        "Exit status: 0 when every hand was answered, 1 when any hand could not be read (or\n"
        "the input could not be read or the answers written), 2 for a bad option.\n";
    return text;
}

std::string versionText() { return std::string(programName) + " " DEALWISE_VERSION "\n"; }

// ---- running -----------------------------------------------------------------------

void appendAnswerLine(const ParsedHand& hand, const std::vector<AnswerColumn>& columns, std::string& text,
                      AnswerFormat format) {
    const AnalyzedHand analyzed = analyze(hand);
    switch (format) {
        case AnswerFormat::Text:
            appendAnswer(analyzed, text);
            break;
        case AnswerFormat::Tsv:
            appendTsvAnswer(hand.cards, analyzed.advice, analyzed.category, text);
            break;
        case AnswerFormat::Json:
            // A column has no name to go by in an object.
            appendJsonAnswer(hand.cards, analyzed.advice, analyzed.category, text);
            text += '\n';
            return;
    }
    const std::string_view separator = format == AnswerFormat::Tsv ? "\t" : "  ";
    for (const AnswerColumn& column : columns) {
        text += separator;
        column(analyzed, text);
    }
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

std::string handErrorLine(std::string_view where, long number, const std::string& problem) {
    return std::string(programName) + ": " + std::string(where) + " " + std::to_string(number) + ": " + problem +
           "\n";
}

std::string tooLongProblem() {
    return "longer than " + std::to_string(maxHandLineBytes) + " bytes, which no hand is";
}

namespace {

// Answers go out in large writes: millions of hands are piped through at once. When a
// person types at a terminal, each answer is written at once instead.
class AnswerWriter {
public:
    AnswerWriter(std::FILE* out, std::FILE* err, bool eachLine) : out_(out), err_(err), eachLine_(eachLine) {
        buffer_.reserve(capacity + 256);
    }
    ~AnswerWriter() { flush(); }
    AnswerWriter(const AnswerWriter&) = delete;
    AnswerWriter& operator=(const AnswerWriter&) = delete;

    void answer(const ParsedHand& hand, const AnalyzeOptions& options) {
        if (options.ev) {
            appendHandValues(hand, valuer_.count(hand.cards), options, buffer_);
        } else {
            appendAnswerLine(hand, options.columns, buffer_, options.format);
        }
        if (eachLine_ || buffer_.size() >= capacity) flush();
    }

    // An error names its line; the answers before it are written first so that both read in
    // order when they share a terminal.
    void error(std::string_view where, long number, const std::string& problem) {
        flush();
        std::fputs(handErrorLine(where, number, problem).c_str(), err_);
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
    bool failed_ = false;
    std::string buffer_;
    HandValuer valuer_;
};

// The texts to answer, one hand each: the hand arguments, or when there are none the lines
// of standard input. The two differ only in what an error calls a hand and in blank lines,
// which are no hand, while an empty argument is a hand with no cards.
class HandTexts {
public:
    using Status = BoundedLineReader::Status;

    HandTexts(const std::vector<std::string_view>& arguments, std::FILE* in)
        : arguments_(arguments), in_(arguments.empty() ? in : nullptr), lines_(in, maxHandLineBytes) {}

    // The next text, valid until the next call: a Line, or a TooLong line that is not kept;
    // End when there are no more, ReadError when the input could not be read.
    Status next(std::string_view& text) {
        if (in_ == nullptr) {
            if (number_ == static_cast<long>(arguments_.size())) return Status::End;
            text = arguments_[static_cast<std::size_t>(number_++)];
            return Status::Line;
        }
        const Status status = lines_.next(text);
        if (status == Status::Line || status == Status::TooLong) ++number_;
        return status;
    }

    long number() const { return number_; }  // of the last text, from 1
    std::string_view unit() const { return in_ == nullptr ? "argument" : "line"; }
    bool blankIsNoHand() const { return in_ != nullptr; }
    // A person typing hands at a terminal.
    bool typed() const { return in_ != nullptr && isatty(fileno(in_)) != 0; }
    int readError() const { return lines_.readError(); }

private:
    const std::vector<std::string_view>& arguments_;
    std::FILE* in_;  // null when the texts are the arguments
    long number_ = 0;
    BoundedLineReader lines_;
};

bool writeAll(const std::string& text, std::FILE* out) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
}

}  // namespace

int runAnalyze(const AnalyzeOptions& options, std::FILE* in, std::FILE* out, std::FILE* err) {
    bool anyBad = false;
    bool writeFailed = false;
    int readError = 0;
    if (options.game) {
        writeFailed = !writeAll(gameReport(analyseGame(DrawTables::build(), options.evSettings.schedule)), out);
    } else if (answersInBatches(options, in) || valuesInBatches(options, in)) {
        const BatchOutcome batches = answerInBatches(options, in, out, err);
        anyBad = batches.anyBad;
        readError = batches.readError;
        writeFailed = batches.writeFailed || std::fflush(out) != 0;
        if (batches.writeFailed) errno = batches.writeError;
    } else {
        HandTexts texts(options.hands, in);
        AnswerWriter writer(out, err, texts.typed());
        std::string_view text;
        for (HandTexts::Status status; (status = texts.next(text)) != HandTexts::Status::End;) {
            if (status == HandTexts::Status::ReadError) {
                readError = texts.readError();
                break;
            }
            if (status == HandTexts::Status::TooLong) {
                writer.error(texts.unit(), texts.number(), tooLongProblem());
                anyBad = true;
                continue;
            }
            const HandParse parse = parseHand(text);
            if (parse.cardCount == 0 && texts.blankIsNoHand()) continue;
            if (parse.error != HandError::None) {
                writer.error(texts.unit(), texts.number(), describeHandError(parse));
                anyBad = true;
            } else {
                writer.answer(parse.hand, options);
            }
        }
        writer.flush();
        writeFailed = writer.failed() || std::fflush(out) != 0;
    }
    const int writeError = errno;
    if (readError != 0) {
        std::fprintf(err, "%s: cannot read standard input: %s\n", std::string(programName).c_str(),
                     std::strerror(readError));
        return 1;
    }
    if (writeFailed) {
        std::fprintf(err, "%s: cannot write the answers: %s\n", std::string(programName).c_str(),
                     std::strerror(writeError));
        return 1;
    }
    return anyBad ? 1 : 0;
}

int analyzeMain(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
    AnalyzeOptions options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        // The message quotes the arguments: what they hold must not drive the terminal.
        std::fprintf(err, "%s: %s (try --help)\n", std::string(programName).c_str(), escapeControls(error).c_str());
        return 2;
    }
    if (options.help || options.version) {
        if (!writeAll(options.help ? helpText() : versionText(), out)) {
            const std::string reason = std::strerror(errno);
            std::fprintf(err, "%s: cannot write the %s: %s\n", std::string(programName).c_str(),
                         options.help ? "help" : "version", reason.c_str());
            return 1;
        }
        return 0;
    }
    return runAnalyze(options, in, out, err);
}

}  // namespace dw::tools
