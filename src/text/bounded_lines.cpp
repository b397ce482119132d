#include "text/bounded_lines.hpp"

#include <cerrno>

namespace dw {

BoundedLineReader::Status BoundedLineReader::next(std::string_view& line) {
    line_.clear();
    lineEnded_ = false;
    bool tooLong = false;
    bool anything = false;
    errno = 0;
    for (;;) {
        const int c = getc_unlocked(in_);
        if (c == EOF) {
            if (std::ferror(in_)) {
                readError_ = errno != 0 ? errno : EIO;
                return Status::ReadError;
            }
            if (!anything) return Status::End;
            break;
        }
        anything = true;
        if (c == '\n') {
            lineEnded_ = true;
            break;
        }
        if (line_.size() < maxBytes_) {
            line_ += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    line = line_;
    return tooLong ? Status::TooLong : Status::Line;
}

}  // namespace dw
