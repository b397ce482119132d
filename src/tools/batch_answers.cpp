#include "tools/batch_answers.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ev/parallel_for.hpp"

namespace dw::tools {

namespace {

// A file is read in pieces of this size; a pipe hands over what it holds, up to this.
constexpr std::size_t readSize = std::size_t{1} << 22;
// Bytes of lines per task: enough that a task pays for handing it out, few enough that every
// core gets several of a piece.
constexpr std::size_t bytesPerTask = std::size_t{1} << 17;

// The input, read without waiting where it can be: through its file descriptor when it has
// one (a read hands over what a pipe holds instead of waiting to fill a buffer), otherwise,
// for a stream in memory, which never waits, through the stream. What has been read and not
// yet taken stays at the front of the buffer.
class Input {
public:
    explicit Input(std::FILE* in) : in_(in), fd_(fileno(in)) {}

    // Reads the next piece behind what is kept; false at the end of the input or on an error.
    bool readMore() {
        if (capacity_ - size_ < readSize) {
            // Not zeroed: a pipe may hand over one line a read.
            capacity_ = std::max(2 * capacity_, size_ + readSize);
            std::unique_ptr<char[]> larger(new char[capacity_]);
            if (size_ > 0) std::memcpy(larger.get(), data_.get(), size_);
            data_ = std::move(larger);
        }
        char* const into = data_.get() + size_;
        const std::size_t got = fd_ >= 0 ? readDescriptor(into) : std::fread(into, 1, readSize, in_);
        size_ += got;
        return got > 0;
    }

    std::string_view kept() const { return {data_.get(), size_}; }

    // Drops the first bytes of what is kept.
    void take(std::size_t bytes) {
        std::memmove(data_.get(), data_.get() + bytes, size_ - bytes);
        size_ -= bytes;
    }

    // Whether a read now would return without waiting for whoever writes the input.
    bool readyNow() const {
        if (fd_ < 0) return true;
        pollfd ready{fd_, POLLIN, 0};
        return poll(&ready, 1, 0) > 0;
    }

private:
    std::size_t readDescriptor(char* into) const {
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
            return 0;
        }
    }

    std::FILE* in_;
    int fd_;
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// What one run of whole lines writes: its answers, and where the error lines go between
// them. Errors are numbered when written, once the lines before the run are counted.
struct RunAnswers {
    std::string answers;
    struct Error {
        std::size_t at;    // the error follows the answers before this offset
        long line;         // counted from the run's first line, 0 for it
        HandParse parse;   // views into the input, which is kept until the run is written
    };
    std::vector<Error> errors;
    long lines = 0;
};

// Each line with its line end, as the line reading of the other inputs gives it; the last
// line of the input may have none.
void answerRun(const AnalyzeOptions& options, std::string_view text, RunAnswers& run) {
    run.answers.clear();
    run.errors.clear();
    run.lines = 0;
    run.answers.reserve(text.size() * 3);
    for (std::size_t start = 0; start < text.size(); ++run.lines) {
        const std::size_t lineEnd = text.find('\n', start);
        const std::size_t end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        const HandParse parse = parseHand(text.substr(start, end - start));
        start = end;
        if (parse.cardCount == 0) continue;  // a blank line is no hand
        if (parse.error != HandError::None) {
            run.errors.push_back({run.answers.size(), run.lines, parse});
        } else {
            appendAnswerLine(parse.hand, options.columns, run.answers);
        }
    }
}

class Output {
public:
    Output(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

    // An error line goes out after the answers before it, so that both read in order when
    // they share a terminal.
    void write(const RunAnswers& run, long firstLine) {
        std::size_t from = 0;
        for (const RunAnswers::Error& error : run.errors) {
            writeAnswers(std::string_view(run.answers).substr(from, error.at - from));
            from = error.at;
            std::fputs(handErrorLine("line", firstLine + error.line, error.parse).c_str(), err_);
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
    BatchOutcome outcome_;
};

// The text cut into runs of whole lines of about bytesPerTask each.
void cutIntoRuns(std::string_view text, std::vector<std::string_view>& runs) {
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

}  // namespace

bool answersInBatches(const AnalyzeOptions& options, std::FILE* in) {
    const int fd = fileno(in);
    return options.hands.empty() && !options.ev && !options.game && (fd < 0 || isatty(fd) == 0);
}

BatchOutcome answerInBatches(const AnalyzeOptions& options, std::FILE* in, std::FILE* out, std::FILE* err,
                             int threads) {
    Input input(in);
    Output output(out, err);
    long linesBefore = 0;  // lines answered so far
    std::vector<std::string_view> texts;
    std::vector<RunAnswers> runs;  // kept from piece to piece, with their buffers
    for (bool ended = false; !ended;) {
        ended = !input.readMore();
        // Every complete line, and at the end the unfinished last one.
        const std::string_view kept = input.kept();
        const std::size_t lastLineEnd = kept.rfind('\n');
        const std::size_t complete =
            ended ? kept.size() : lastLineEnd == std::string_view::npos ? 0 : lastLineEnd + 1;
        cutIntoRuns(kept.substr(0, complete), texts);
        if (runs.size() < texts.size()) runs.resize(texts.size());
        parallelFor(threads, static_cast<int>(texts.size()), [&](int task) {
            answerRun(options, texts[static_cast<std::size_t>(task)], runs[static_cast<std::size_t>(task)]);
        });
        for (std::size_t task = 0; task < texts.size(); ++task) {
            output.write(runs[task], linesBefore + 1);
            linesBefore += runs[task].lines;
        }
        input.take(complete);
        // Whoever writes the input may be waiting for these answers before writing more.
        if (!ended && !input.readyNow()) output.flush();
    }
    return output.outcome();
}

}  // namespace dw::tools
