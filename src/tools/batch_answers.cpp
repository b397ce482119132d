#include "tools/batch_answers.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ev/parallel_for.hpp"

namespace dw::tools {

namespace {

// A file is read in pieces of this size; a pipe hands over what it holds, up to this.
constexpr std::size_t readSize = std::size_t{1} << 22;
// How far reading may run ahead of answering, so that a large file is not read whole.
constexpr std::size_t mostReadAhead = std::size_t{2} * readSize;

struct BatchSizes {
    // The most handed over to be answered at a time, so that the answers held at once stay
    // small.
    std::size_t mostTaken;
    // Bytes of lines per task: enough that a task pays for handing it out, few enough that
    // every core gets several of a piece.
    std::size_t bytesPerTask;
};
// An answer line is a few times its hand; the values of every hold (--ev) are a hundred or
// two times the hand, and take a few microseconds more.
constexpr BatchSizes answerSizes{readSize, std::size_t{1} << 17};
constexpr BatchSizes valueSizes{std::size_t{1} << 14, std::size_t{1} << 9};

// Reads the input on a thread of its own, so that answering never waits for a read: a pipe
// hands over a few kilobytes at a time, and whatever has come in while the last lines were
// being answered is answered next, in one go; a program that writes a line and waits for its
// answer finds nothing else come in, and gets it at once. Through the file descriptor when
// the input has one (a read then returns what a pipe holds instead of waiting to fill its
// buffer), otherwise, for a stream in memory, which never waits, through the stream.
class Reader {
public:
    Reader(std::FILE* in, std::size_t mostTaken)
        : in_(in), fd_(fileno(in)), mostTaken_(mostTaken), thread_([this] { run(); }) {}
    ~Reader() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Waits until a whole line has come in, or the end; then moves the whole lines read so
    // far, up to about mostTaken bytes (and at the end the unfinished last one), to lines,
    // replacing what it held. False once everything has been taken.
    bool takeLines(std::string& lines) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ended_ || wholeLines() > 0; });
        std::size_t taken = ended_ ? read_.size() : wholeLines();
        if (taken > mostTaken_) {
            const std::size_t lastLineEnd = read_.rfind('\n', mostTaken_ - 1);
            if (lastLineEnd != std::string::npos) taken = lastLineEnd + 1;
        }
        if (taken == 0) return false;
        // Handed over whole, with only what is left copied back.
        lines.swap(read_);
        read_.assign(lines, taken);
        lines.resize(taken);
        lock.unlock();
        changed_.notify_all();
        return true;
    }

    // Whether a whole line, or the end, is there to be taken without waiting.
    bool linesWaiting() const {
        const std::lock_guard lock(mutex_);
        return ended_ || wholeLines() > 0;
    }

    // The errno of a read that failed, which ended the input; 0 when it simply ended.
    int readError() const {
        const std::lock_guard lock(mutex_);
        return readError_;
    }

private:
    std::size_t wholeLines() const {
        const std::size_t lastLineEnd = read_.rfind('\n');
        return lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1;
    }

    void run() {
        std::unique_ptr<char[]> piece(new char[readSize]);  // not zeroed: a read may bring one line
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopped_ || read_.size() < mostReadAhead; });
                if (stopped_) return;
            }
            int error = 0;
            const std::size_t got = fd_ >= 0 ? readDescriptor(piece.get(), error) : readStream(piece.get(), error);
            {
                const std::lock_guard lock(mutex_);
                keepBounded(std::string_view(piece.get(), got));
                ended_ = got == 0;
                readError_ = error;
            }
            changed_.notify_all();
            if (got == 0) return;
        }
    }

    // 0 at the end of the input or on an error, whose errno goes to error.
    std::size_t readDescriptor(char* into, int& error) const {
        for (;;) {
            const ssize_t got = read(fd_, into, readSize);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // An input left non-blocking by whoever started us: wait for it as a blocking
                // read would.
                pollfd ready{fd_, POLLIN, 0};
                if (poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
            }
            error = errno;
            return 0;
        }
    }

    std::size_t readStream(char* into, int& error) const {
        const std::size_t got = std::fread(into, 1, readSize, in_);
        if (got == 0 && std::ferror(in_)) error = errno != 0 ? errno : EIO;
        return got;
    }

    // Appends what was read, but of a line longer than maxHandLineBytes only one byte more
    // than that, enough to tell it is too long: a line of a gigabyte takes no more memory
    // than one of a few kilobytes.
    void keepBounded(std::string_view piece) {
        constexpr std::size_t kept = maxHandLineBytes + 1;
        while (!piece.empty()) {
            const std::size_t lineEnd = piece.find('\n');
            const std::size_t length = lineEnd == std::string_view::npos ? piece.size() : lineEnd;
            if (lineLength_ < kept) read_.append(piece.substr(0, std::min(length, kept - lineLength_)));
            lineLength_ += length;
            if (lineEnd == std::string_view::npos) return;
            read_ += '\n';
            lineLength_ = 0;
            piece.remove_prefix(lineEnd + 1);
        }
    }

    std::FILE* in_;
    int fd_;
    std::size_t mostTaken_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string read_;  // read and not yet taken
    std::size_t lineLength_ = 0;  // of the line being read, whole, though only its start is kept
    bool ended_ = false;
    int readError_ = 0;
    bool stopped_ = false;
    std::thread thread_;  // last: it starts at once and uses the rest
};

// What one run of whole lines writes: its answers, and where the error lines go between
// them. Errors are numbered when written, once the lines before the run are counted.
struct RunAnswers {
    std::string answers;
    struct Error {
        std::size_t at;    // the error follows the answers before this offset
        long line;         // counted from the run's first line, 0 for it
        HandParse parse;   // views into the input, which is kept until the run is written
        bool tooLong;      // longer than any hand: the parse is not looked at
    };
    std::vector<Error> errors;
    long lines = 0;
};

// About how many bytes of answers a byte of hands makes, so that they are made in place.
std::size_t answerBytesPerByte(const AnalyzeOptions& options) {
    if (options.ev) return 256;
    return options.format == AnswerFormat::Json ? 10 : 3;
}

// Each line with its line end, as the line reading of the other inputs gives it; the last
// line of the input may have none. tables: for the exact values (answersNeedValues), else null.
void answerRun(const AnalyzeOptions& options, const DrawTables* tables, std::string_view text, RunAnswers& run) {
    run.answers.clear();
    run.errors.clear();
    run.lines = 0;
    run.answers.reserve(text.size() * answerBytesPerByte(options));
    for (std::size_t start = 0; start < text.size(); ++run.lines) {
        const std::size_t lineEnd = text.find('\n', start);
        const std::size_t end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        const std::string_view line = text.substr(start, end - start);
        start = end;
        if (line.size() - (line.ends_with('\n') ? 1 : 0) > maxHandLineBytes) {
            run.errors.push_back({run.answers.size(), run.lines, HandParse{}, true});
            continue;
        }
        const HandParse parse = parseHand(line, jokerOf(options));
        if (parse.cardCount == 0) continue;  // a blank line, or one with only a comment, is no hand
        if (parse.error != HandError::None) {
            run.errors.push_back({run.answers.size(), run.lines, parse, false});
        } else if (tables != nullptr) {
            appendValuedAnswer(parse.hand, countHolds(*tables, parse.hand.cards), options, run.answers);
        } else {
            appendAnswerLine(parse.hand, run.answers, options.format);
        }
    }
}

class Output {
public:
    Output(std::FILE* out, std::FILE* err, AnswerFormat format, std::string_view file)
        : out_(out), err_(err), format_(format), file_(file) {}

    // An error line goes out after the answers before it, so that both read in order when
    // they share a terminal; in JSON it is an answer too, in its place among them.
    void write(const RunAnswers& run, long firstLine) {
        std::size_t from = 0;
        for (const RunAnswers::Error& error : run.errors) {
            writeAnswers(std::string_view(run.answers).substr(from, error.at - from));
            from = error.at;
            const std::string problem = error.tooLong ? tooLongProblem() : describeHandError(error.parse);
            const HandPlace place{file_, "line", firstLine + error.line};
            if (format_ == AnswerFormat::Json) {
                std::string object;
                appendJsonError(place, problem, object);
                writeAnswers(object + '\n');
                if (std::fflush(out_) != 0) fail();
            }
            std::fputs(handErrorLine(place, problem).c_str(), err_);
            std::fflush(err_);
            outcome_.anyBad = true;
        }
        writeAnswers(std::string_view(run.answers).substr(from));
    }

    void flush() {
        if (std::fflush(out_) != 0) fail();
    }

    const BatchOutcome& outcome() const { return outcome_; }

private:
    void writeAnswers(std::string_view text) {
        if (!text.empty() && std::fwrite(text.data(), 1, text.size(), out_) != text.size()) fail();
    }

    void fail() {
        if (!outcome_.writeFailed) outcome_.writeError = errno;
        outcome_.writeFailed = true;
    }

    std::FILE* out_;
    std::FILE* err_;
    AnswerFormat format_;
    std::string_view file_;
    BatchOutcome outcome_;
};

// The text cut into runs of whole lines of about bytesPerTask each.
void cutIntoRuns(std::string_view text, std::size_t bytesPerTask, std::vector<std::string_view>& runs) {
    runs.clear();
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.size(), start + bytesPerTask);
        if (end < text.size()) {
            const std::size_t lineEnd = text.find('\n', end - 1);
            end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        }
        runs.push_back(text.substr(start, end - start));
        start = end;
    }
}

bool linesOfNoTerminal(const AnalyzeOptions& options, std::FILE* in) {
    const int fd = fileno(in);
    return !options.game && (fd < 0 || isatty(fd) == 0);
}

}  // namespace

bool answersInBatches(const AnalyzeOptions& options, std::FILE* in) {
    return !options.ev && linesOfNoTerminal(options, in);
}

bool valuesInBatches(const AnalyzeOptions& options, std::FILE* in) {
    return options.ev && linesOfNoTerminal(options, in);
}

BatchOutcome answerInBatches(const AnalyzeOptions& options, std::FILE* in, std::FILE* out, std::FILE* err,
                             int threads, std::string_view file) {
    const BatchSizes sizes = options.ev ? valueSizes : answerSizes;
    // Built once and only read after, so every thread counts from the same tables.
    const std::optional<DrawTables> tables =
        answersNeedValues(options) ? std::optional<DrawTables>(DrawTables::build(machineOf(options))) : std::nullopt;
    Output output(out, err, options.format, file);
    long linesBefore = 0;  // lines answered so far
    std::string lines;
    std::vector<std::string_view> texts;
    std::vector<RunAnswers> runs;  // kept from one take to the next, with their buffers
    Reader reader(in, sizes.mostTaken);
    while (reader.takeLines(lines)) {
        cutIntoRuns(lines, sizes.bytesPerTask, texts);
        if (runs.size() < texts.size()) runs.resize(texts.size());
        parallelFor(threads, static_cast<int>(texts.size()), [&](int task) {
            answerRun(options, tables ? &*tables : nullptr, texts[static_cast<std::size_t>(task)],
                      runs[static_cast<std::size_t>(task)]);
        });
        for (std::size_t task = 0; task < texts.size(); ++task) {
            output.write(runs[task], linesBefore + 1);
            linesBefore += runs[task].lines;
        }
        // Whoever writes the input may be waiting for these answers before writing more.
        if (!reader.linesWaiting()) output.flush();
    }
    BatchOutcome outcome = output.outcome();
    outcome.readError = reader.readError();
    return outcome;
}

}  // namespace dw::tools
