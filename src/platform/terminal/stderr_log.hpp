#pragma once
// While curses owns the terminal, anything a library writes to standard error would land in
// the middle of the game's screen. This sends file descriptor 2 to a private log file instead
// and gives it back afterwards, with what the log received.
#include <string>

namespace dw {

class StderrLog {
public:
    // $XDG_RUNTIME_DIR/dealwise-<pid>.log when that directory exists, else
    // /tmp/dealwise-<uid>-<pid>.log: each game has its own.
    static std::string defaultPath();

    // Redirects at once. A log that cannot be opened safely (a symbolic link, a file with
    // other hard links, someone else's file) is not used: standard error then goes nowhere
    // until release, and problem() says why.
    explicit StderrLog(std::string path = defaultPath());
    ~StderrLog();
    StderrLog(const StderrLog&) = delete;
    StderrLog& operator=(const StderrLog&) = delete;

    // Gives standard error back and returns what was written meanwhile (the first 64 KiB).
    // An empty log is removed. Later calls return nothing.
    std::string release();

    const std::string& path() const { return path_; }
    // False when standard error went nowhere for want of a usable log.
    bool logging() const { return logFd_ >= 0; }
    // Why the log is not used; empty while logging.
    const std::string& problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
    int savedFd_ = -1;
    int logFd_ = -1;
    bool released_ = false;
};

// Why the log at path could not be opened, given the errno of the open: a link planted in its
// place is named as one, whatever the system said (where links in shared folders are
// protected, opening one fails with "Permission denied").
std::string logRefusal(const std::string& path, int error);

// What to tell the player once standard error is back: the messages the log kept and where
// it is, or that they could not be kept; "" when there is nothing to say. Control
// characters in it are escaped.
std::string endOfGameNote(const StderrLog& log, const std::string& logged);

}  // namespace dw
