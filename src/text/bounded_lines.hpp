#pragma once
// Lines of a stream with a fixed bound on their length, so that memory stays flat whatever
// the input: a line longer than the bound is read to its end without being kept, and said to
// be too long. A read error is told apart from the end of the input.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace dw {

// The bound for the lines of a file of ours read back (an instruction page, the learner's
// record): no real line comes near it, and a line that long is still small to hold.
inline constexpr std::size_t longestFileLine = 4096;

class BoundedLineReader {
public:
    enum class Status {
        Line,       // a line, without its line end
        TooLong,    // a line longer than the bound, skipped to its end
        End,        // the end of the input
        ReadError,  // reading failed; readError() says why
    };

    BoundedLineReader(std::FILE* in, std::size_t maxBytes) : in_(in), maxBytes_(maxBytes) {
        line_.reserve(maxBytes);
    }

    // The next line; the view is valid until the next call. A last line without its line end
    // is a line all the same.
    Status next(std::string_view& line);

    std::size_t maxBytes() const { return maxBytes_; }
    // Whether the line last read ended in a line end: only the last line of the input may not.
    bool lineEnded() const { return lineEnded_; }
    // The errno of the failed read.
    int readError() const { return readError_; }

private:
    std::FILE* in_;
    std::size_t maxBytes_;
    std::string line_;
    int readError_ = 0;
    bool lineEnded_ = false;
};

}  // namespace dw
