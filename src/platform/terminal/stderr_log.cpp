#include "platform/terminal/stderr_log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace dw {

namespace {

constexpr std::size_t maxReported = 64 * 1024;

bool isDirectory(const char* path) {
    struct stat info {};
    return path && *path && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// Opens the log for writing without following a link planted in its place, and only when it
// is a regular file of ours: /tmp is shared with every other user.
int openPrivateLog(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_APPEND, 0600);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid() || ftruncate(fd, 0) != 0) {
        close(fd);
        return -1;
    }
    fchmod(fd, 0600);
    return fd;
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

std::string StderrLog::defaultPath() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); isDirectory(runtime)) {
        return std::string(runtime) + "/dealwise.log";
    }
    return "/tmp/dealwise-" + std::to_string(getuid()) + ".log";
}

StderrLog::StderrLog(std::string path) : path_(std::move(path)) {
    std::fflush(stderr);
    savedFd_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    logFd_ = openPrivateLog(path_);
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

}  // namespace dw
