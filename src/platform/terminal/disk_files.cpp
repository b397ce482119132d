#include "platform/terminal/disk_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "text/bounded_lines.hpp"

namespace dw {

namespace {

// A longer line is refused rather than held.
constexpr std::size_t maxLineBytes = longestFileLine;

// Where the player starts the game may be a folder others can write to: a file there must be
// the player's own (or root's), reached by its own name, not through a link someone planted.
enum class Trust { Installed, SharedFolder };

// Opens the file the first place in the search path has, refusing what the place's trust
// forbids. The descriptor is opened without waiting, so a FIFO cannot hold the game.
int openInstructionFile(const std::filesystem::path& path, Trust trust) {
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (trust == Trust::SharedFolder ? O_NOFOLLOW : 0);
    const int fd = open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ELOOP && trust == Trust::SharedFolder) {
            throw DeviceError(path.string() + " is a symbolic link, which is not followed here");
        }
        throw DeviceError("cannot open " + path.string() + ": " + std::strerror(errno));
    }
    struct stat info {};
    std::string problem;
    if (fstat(fd, &info) != 0) {
        problem = "cannot open " + path.string() + ": " + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = path.string() + " is not a file";
    } else if (trust == Trust::SharedFolder && info.st_uid != getuid() && info.st_uid != 0) {
        problem = path.string() + " belongs to another user";
    } else if (fcntl(fd, F_SETFL, O_RDONLY) != 0) {
        problem = "cannot open " + path.string() + ": " + std::strerror(errno);
    }
    if (!problem.empty()) {
        close(fd);
        throw DeviceError(problem);
    }
    return fd;
}

class DiskTextFile : public TextFile {
public:
    DiskTextFile(int fd, const std::string& name) : name_(name), stream_(fdopen(fd, "r")), lines_(stream_, maxLineBytes) {
        if (stream_ == nullptr) {
            const int error = errno;
            close(fd);
            throw DeviceError("cannot open " + name_ + ": " + std::strerror(error));
        }
    }
    ~DiskTextFile() override { std::fclose(stream_); }
    DiskTextFile(const DiskTextFile&) = delete;
    DiskTextFile& operator=(const DiskTextFile&) = delete;

    bool atEnd() override {
        const Status status = peek();
        // A read error is not the end of the file: the player must hear about it.
        if (status == Status::ReadError) {
            throw DeviceError("cannot read " + name_ + ": " + std::strerror(lines_.readError()));
        }
        return status == Status::End;
    }

    std::string readLine() override {
        if (atEnd()) throw DeviceError("read past the end of " + name_);
        pending_ = false;
        ++lineNumber_;
        if (status_ == Status::TooLong) {
            throw DeviceError("line " + std::to_string(lineNumber_) + " of " + name_ + " is longer than " +
                              std::to_string(maxLineBytes) + " bytes");
        }
        std::string line = std::move(line_);
        // Files written on DOS end their lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }

private:
    using Status = BoundedLineReader::Status;

    // The next line is read ahead, so that the end is known before it is asked for.
    Status peek() {
        if (!pending_) {
            std::string_view line;
            status_ = lines_.next(line);
            line_.assign(line);
            pending_ = true;
        }
        return status_;
    }

    std::string name_;
    std::FILE* stream_;
    BoundedLineReader lines_;
    bool pending_ = false;  // status_ and line_ hold the line after the last one read
    Status status_ = Status::End;
    std::string line_;
    long lineNumber_ = 0;
};

bool isBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

#ifndef DEALWISE_DATA_FROM_PROGRAM
#define DEALWISE_DATA_FROM_PROGRAM "../share/dealwise"
#endif

std::vector<std::filesystem::path> defaultSearchPath() {
    std::vector<std::filesystem::path> path{"."};
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Installed, the files are where the install put them as seen from the program:
        // that holds wherever the whole was installed, which the folder configured for the
        // build does not.
        path.push_back(executable.parent_path());
        path.push_back((executable.parent_path() / DEALWISE_DATA_FROM_PROGRAM).lexically_normal());
        return path;
    }
#ifdef DEALWISE_DATA_DIR
    // A system that does not tell the program where it is: the folder it was built for.
    path.emplace_back(DEALWISE_DATA_DIR);
#endif
    return path;
}

std::unique_ptr<TextFile> DiskFiles::openTextFile(const std::string& name) {
    if (!isBareName(name)) throw DeviceError("not a file name: " + name);
    for (const auto& dir : settings_.searchPath) {
        const auto candidate = dir / name;
        // A relative place is wherever the game was started.
        const Trust trust = dir.is_relative() ? Trust::SharedFolder : Trust::Installed;
        std::error_code error;
        const auto status = trust == Trust::SharedFolder ? std::filesystem::symlink_status(candidate, error)
                                                         : std::filesystem::status(candidate, error);
        if (!std::filesystem::exists(status)) continue;
        return std::make_unique<DiskTextFile>(openInstructionFile(candidate, trust), name);
    }
    std::string places;
    for (const auto& dir : settings_.searchPath) {
        if (!places.empty()) places += ", ";
        places += dir.string();
    }
    throw DeviceError("file not found: " + name + " (looked in " + places + ")");
}

std::unique_ptr<Printer> DiskFiles::openPrinter(int lineWidth) {
    return std::make_unique<LpPrinter>(lineWidth, settings_.printer);
}

}  // namespace dw
