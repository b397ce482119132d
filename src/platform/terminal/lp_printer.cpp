#include "platform/terminal/lp_printer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/cp437.hpp"
#include "text/utf8.hpp"

namespace dw {

namespace {

// ---- the spooler -------------------------------------------------------------------------

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/bin:/usr/bin";
    while (true) {
        const std::size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return true;
        if (colon == std::string_view::npos) return false;
        dirs.remove_prefix(colon + 1);
    }
}

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    bool open() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct SpoolOutcome {
    bool timedOut = false;
    bool wholeJobTaken = true;  // false when the spooler quit before reading all of it
    int status = 0;             // as from waitpid
    std::string errors;         // what it wrote to stderr
};

// Keeps a write to a spooler that has quit from killing the program with SIGPIPE.
class SigpipeBlock {
public:
    SigpipeBlock() {
        sigemptyset(&pipeSet_);
        sigaddset(&pipeSet_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSet_, &previous_);
    }
    ~SigpipeBlock() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;
    // Takes back the SIGPIPE that a failed write left pending.
    void consume() {
        const timespec none{};
        while (sigtimedwait(&pipeSet_, nullptr, &none) == SIGPIPE) {
        }
    }

private:
    sigset_t pipeSet_{};
    sigset_t previous_{};
};

constexpr std::size_t errorTextLimit = 2000;

// The spooler and everything it started, at once: a spooler that hangs may have children
// that hang with it.
void stopSpooler(pid_t pid) {
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

void readErrors(Descriptor& fd, std::string& errors) {
    char buffer[512];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got > 0) {
            const std::size_t room = errorTextLimit - std::min(errorTextLimit, errors.size());
            errors.append(buffer, std::min(room, static_cast<std::size_t>(got)));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got == 0 || errno != EAGAIN) fd.reset();
        return;
    }
}

// A pipe whose both ends are closed on exec, or the reason there is none.
void makePipe(Descriptor& readEnd, Descriptor& writeEnd) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw DeviceError(std::string("cannot start the printer: ") + std::strerror(errno));
    readEnd = Descriptor(ends[0]);
    writeEnd = Descriptor(ends[1]);
}

// The spooler running, its standard input and standard error piped to the game.
struct RunningSpooler {
    pid_t pid = 0;
    Descriptor jobWrite;  // its standard input: the job
    Descriptor errRead;   // its standard error
};

// Starts the spooler in a process group of its own, with the job's pipe as its standard
// input, its chatter ("request id is ...", no place on the game's screen) thrown away and its
// standard error piped back, and the signals the game ignores or blocks back to normal.
RunningSpooler startSpooler(const std::vector<std::string>& arguments) {
    RunningSpooler spooler;
    Descriptor jobRead, errWrite;
    makePipe(jobRead, spooler.jobWrite);
    makePipe(spooler.errRead, errWrite);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, jobRead.get(), 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errWrite.get(), 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group, so that a spooler that hangs goes together with its children.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&signals, sig);
    posix_spawnattr_setsigdefault(&attributes, &signals);

    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int started = posix_spawnp(&spooler.pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (started != 0) throw DeviceError("cannot start " + arguments[0] + ": " + std::strerror(started));
    // The game waits on both pipes at once, so neither may block it.
    fcntl(spooler.jobWrite.get(), F_SETFL, O_NONBLOCK);
    fcntl(spooler.errRead.get(), F_SETFL, O_NONBLOCK);
    return spooler;
}

// As much of the rest of the job as the pipe takes now; the pipe is closed once the job is
// all written (the end of the job for the spooler), or when the spooler quit reading it.
void writeJob(Descriptor& jobWrite, const std::string& job, std::size_t& written, SigpipeBlock& sigpipe,
              SpoolOutcome& outcome) {
    while (jobWrite.open()) {
        const ssize_t put = ::write(jobWrite.get(), job.data() + written, job.size() - written);
        if (put > 0) {
            written += static_cast<std::size_t>(put);
            if (written == job.size()) jobWrite.reset();
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && errno == EPIPE) {
            sigpipe.consume();
            outcome.wholeJobTaken = false;
            jobWrite.reset();
        }
        return;
    }
}

// Feeds the job to the spooler as it takes it, keeps what it says on its standard error, and
// waits for it to end, no longer than the time limit.
SpoolOutcome feedSpooler(RunningSpooler& spooler, const std::string& job, double timeLimitSeconds,
                         const std::string& name) {
    SigpipeBlock sigpipe;
    SpoolOutcome outcome;
    std::size_t written = 0;
    if (job.empty()) spooler.jobWrite.reset();
    using namespace std::chrono;
    const auto deadline =
        steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(timeLimitSeconds));

    while (true) {
        pollfd watched[2];
        nfds_t count = 0;
        if (spooler.jobWrite.open()) watched[count++] = pollfd{spooler.jobWrite.get(), POLLOUT, 0};
        if (spooler.errRead.open()) watched[count++] = pollfd{spooler.errRead.get(), POLLIN, 0};
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        // Woken now and then to see whether the spooler has ended, or the player wants out.
        poll(watched, count, static_cast<int>(std::clamp<long long>(left, 0, 20)));
        // Asked to end, the game does not wait for the job: it goes, and takes the job along.
        if (shutdownRequested()) {
            stopSpooler(spooler.pid);
            throw ShutdownRequested{};
        }
        writeJob(spooler.jobWrite, job, written, sigpipe, outcome);
        if (spooler.errRead.open()) readErrors(spooler.errRead, outcome.errors);

        int status = 0;
        const pid_t ended = waitpid(spooler.pid, &status, WNOHANG);
        if (ended == spooler.pid) {
            outcome.status = status;
            if (spooler.jobWrite.open()) outcome.wholeJobTaken = false;
            if (spooler.errRead.open()) readErrors(spooler.errRead, outcome.errors);
            return outcome;
        }
        // Reaped elsewhere (SIGCHLD ignored): the verdict is lost, and a lost verdict is no success.
        if (ended < 0 && errno == ECHILD) throw DeviceError("lost track of " + name);
        if (steady_clock::now() >= deadline) {
            stopSpooler(spooler.pid);
            outcome.timedOut = true;
            return outcome;
        }
    }
}

SpoolOutcome spool(const std::vector<std::string>& arguments, const std::string& job, double timeLimitSeconds) {
    RunningSpooler spooler = startSpooler(arguments);
    return feedSpooler(spooler, job, timeLimitSeconds, arguments[0]);
}

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::vector<std::string> wrapPrintLine(std::string_view line, int width) {
    const std::size_t limit = static_cast<std::size_t>(std::max(width, 1));
    std::string expanded;
    for (char c : line) {
        if (c == '\t') {
            do expanded += ' ';
            while (expanded.size() % 8 != 0);
        } else {
            expanded += c;
        }
    }
    std::vector<std::string> lines;
    std::string_view rest = expanded;
    do {
        lines.emplace_back(rest.substr(0, limit));
        rest.remove_prefix(std::min(rest.size(), limit));
    } while (!rest.empty());
    return lines;
}

std::string cp437ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\f') {
            out += '\f';
        } else {
            appendUtf8(out, cp437ToUnicode(byte));
        }
    }
    return out;
}

LpPrinter::LpPrinter(int lineWidth, PrinterSettings settings) : lineWidth_(lineWidth), settings_(std::move(settings)) {
    if (onPath("lp")) {
        program_ = {"lp", "-s", "-t", settings_.jobTitle};
    } else if (onPath("lpr")) {
        program_ = {"lpr", "-T", settings_.jobTitle};
    } else {
        throw DeviceError("no printer: neither lp nor lpr is installed");
    }
}

void LpPrinter::writeLine(std::string_view line) {
    for (const auto& piece : wrapPrintLine(line, lineWidth_)) {
        job_ += cp437ToUtf8(piece);
        job_ += '\n';
    }
}

void LpPrinter::close() {
    if (closed_) return;
    closed_ = true;
    const SpoolOutcome outcome = spool(program_, job_, settings_.timeLimitSeconds);
    const std::string& name = program_.front();
    const std::string errors = oneLine(outcome.errors);
    const std::string said = errors.empty() ? "" : ": " + errors;
    if (outcome.timedOut) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%g", settings_.timeLimitSeconds);
        throw DeviceError(name + " did not finish within " + limit + " s" + said);
    }
    if (WIFSIGNALED(outcome.status))
        throw DeviceError(name + " was stopped by signal " + std::to_string(WTERMSIG(outcome.status)) + said);
    if (WEXITSTATUS(outcome.status) != 0)
        throw DeviceError(name + " failed (exit status " + std::to_string(WEXITSTATUS(outcome.status)) + ")" + said);
    if (!outcome.wholeJobTaken) throw DeviceError(name + " did not take the whole job" + said);
}

}  // namespace dw
