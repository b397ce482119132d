#include "platform/terminal/stderr_log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/terminal_text.hpp"

namespace dw {

namespace {

constexpr std::size_t maxReported = 64 * 1024;

bool isDirectory(const char* path) {
    struct stat info {};
    return path && *path && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// Opens the log for writing without following a link planted in its place, and only when it
// is a regular file of ours with no other name: /tmp is shared with every other user, and a
// hard link would let the log overwrite the file it is linked to. On refusal, says why.
int openPrivateLog(const std::string& path, std::string& problem) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_APPEND, 0600);
    if (fd < 0) {
        problem = logRefusal(path, errno);
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
    } else if (info.st_uid != getuid()) {
        problem = "it belongs to another user";
    } else if (info.st_nlink > 1) {
        problem = "it has other hard links";
    } else if (ftruncate(fd, 0) != 0) {
        problem = std::strerror(errno);
    } else {
        fchmod(fd, 0600);
        return fd;
    }
    close(fd);
    return -1;
}

std::string readBack(int fd) {
    std::string text;
    char buffer[4096];
    while (text.size() < maxReported) {
        const ssize_t got = pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()));
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (text.size() > maxReported) text.resize(maxReported);
    return text;
}

}  // namespace

std::string logRefusal(const std::string& path, int error) {
    struct stat info {};
    if (error == ELOOP || (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))) return "it is a symbolic link";
    return std::strerror(error);
}

std::string StderrLog::defaultPath() {
    // One log per game: two games of the same user at once must not share one.
    const std::string game = std::to_string(getpid());
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); isDirectory(runtime)) {
        return std::string(runtime) + "/dealwise-" + game + ".log";
    }
    return "/tmp/dealwise-" + std::to_string(getuid()) + "-" + game + ".log";
}

StderrLog::StderrLog(std::string path) : path_(std::move(path)) {
    std::fflush(stderr);
    savedFd_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    logFd_ = openPrivateLog(path_, problem_);
    const int target = logFd_ >= 0 ? logFd_ : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (target >= 0) {
        dup2(target, STDERR_FILENO);
        if (target != logFd_) close(target);
    }
}

StderrLog::~StderrLog() { release(); }

std::string StderrLog::release() {
    if (released_) return {};
    released_ = true;
    std::fflush(stderr);
    if (savedFd_ >= 0) {
        dup2(savedFd_, STDERR_FILENO);
        close(savedFd_);
        savedFd_ = -1;
    } else {
        close(STDERR_FILENO);  // it was closed when we came
    }
    if (logFd_ < 0) return {};
    std::string text = readBack(logFd_);
    close(logFd_);
    logFd_ = -1;
    if (text.empty()) unlink(path_.c_str());
    return text;
}

std::string endOfGameNote(const StderrLog& log, const std::string& logged) {
    // What libraries wrote may hold anything; only its line ends are kept as they are.
    const std::string path = escapeControls(log.path());
    if (!log.problem().empty()) {
        return "dealwise: anything written to standard error while the game ran was lost: the log " + path +
               " could not be used (" + escapeControls(log.problem()) + ")\n";
    }
    if (logged.empty()) return "";
    std::string note = "dealwise: messages written while the game ran (kept in " + path + "):\n";
    for (std::size_t start = 0; start < logged.size();) {
        const std::size_t end = std::min(logged.find('\n', start), logged.size());
        note += escapeControls(std::string_view(logged).substr(start, end - start)) + '\n';
        start = end + 1;
    }
    return note;
}

}  // namespace dw
