#include "platform/terminal/disk_record.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "text/bounded_lines.hpp"

namespace dw {

namespace {

constexpr std::string_view fileSuffix = ".hands";
constexpr int namesTried = 100;

std::string errorText(int error) { return std::strerror(error); }

bool isRecordFileName(const std::string& name) {
    return name.size() > fileSuffix.size() && name.ends_with(fileSuffix) && name.front() != '.';
}

// Opens a file of the folder for reading, refusing a symbolic link planted in its place (a
// link would have another file read, and its first line quoted) and anything but a regular
// file; opened without waiting, so that a FIFO put there cannot hold the game. -1 when
// refused, with the reason.
int openRecordFile(const std::filesystem::path& path, std::string& problem) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        struct stat link {};
        const int error = errno;
        if (error == ELOOP || (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))) {
            problem = path.string() + " is a symbolic link, which is not followed here";
        } else {
            problem = "cannot read " + path.string() + ": " + errorText(error);
        }
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || fcntl(fd, F_SETFL, O_RDONLY) != 0) {
        problem = path.string() + " is not a file";
        close(fd);
        return -1;
    }
    return fd;
}

// The file's lines to `lines`, one at a time, each kept only as long as the line bound.
void readLines(const std::filesystem::path& path, const std::string& name, StoredLines& lines) {
    std::string problem;
    const int fd = openRecordFile(path, problem);
    if (fd < 0) {
        lines.problem(problem);
        return;
    }
    std::FILE* stream = fdopen(fd, "r");
    if (stream == nullptr) {
        lines.problem("cannot read " + path.string() + ": " + errorText(errno));
        close(fd);
        return;
    }
    BoundedLineReader reader(stream, longestFileLine);
    lines.beginFile(name);
    for (std::string_view text;;) {
        const BoundedLineReader::Status status = reader.next(text);
        if (status == BoundedLineReader::Status::End) break;
        if (status == BoundedLineReader::Status::ReadError) {
            lines.problem("cannot read " + path.string() + ": " + errorText(reader.readError()));
            break;
        }
        if (!reader.lineEnded()) {
            lines.line(text, StoredLineKind::Torn);
        } else {
            lines.line(text, status == BoundedLineReader::Status::TooLong ? StoredLineKind::Overlong
                                                                           : StoredLineKind::Whole);
        }
    }
    lines.endFile();
    std::fclose(stream);
}

// Makes the folder and those above it that are missing, each for its user alone (0700, as
// the base-directory rules ask), whatever the umask; folders already there are left as
// they are.
void makeFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) == 0) {
            if (chmod(made.c_str(), 0700) != 0) {
                throw DeviceError("cannot create the folder " + made.string() + ": " + errorText(errno));
            }
        } else if (errno != EEXIST) {
            throw DeviceError("cannot create the folder " + folder.string() + ": " + errorText(errno));
        }
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        throw DeviceError("cannot create the folder " + folder.string() + ": " + errorText(ENOTDIR));
    }
}

// A new file's name in its folder survives a power cut only once the folder is synced too.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

RecordPlace recordPlaceFromEnvironment() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // The base directory rules: a relative path in the variable is to be ignored.
    if (state != nullptr && state[0] == '/') return {std::filesystem::path(state) / "dealwise", ""};
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        return {{}, "there is no home folder to keep the record in (HOME is not set)"};
    }
    return {std::filesystem::path(home) / ".local" / "state" / "dealwise", ""};
}

DiskRecord::DiskRecord(RecordPlace place, std::string game, SyncFile sync)
    : place_(std::move(place)), game_(std::move(game)), sync_(sync) {}

DiskRecord::~DiskRecord() {
    if (fd_ >= 0) close(fd_);
}

void DiskRecord::readAll(StoredLines& lines) {
    if (!place_.problem.empty()) {
        lines.problem(place_.problem);
        return;
    }
    const std::string place = place_.folder.string();
    std::error_code error;
    const auto status = std::filesystem::status(place_.folder, error);
    if (status.type() == std::filesystem::file_type::not_found) return;  // nothing recorded yet
    if (error) {
        lines.problem("cannot read " + place + ": " + error.message());
        return;
    }
    if (!std::filesystem::is_directory(status)) {
        lines.problem(place + " is not a folder");
        return;
    }
    std::vector<std::string> names;
    std::filesystem::directory_iterator entries(place_.folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (!isRecordFileName(name)) continue;
        // A link is named and refused when it is opened; other kinds (a folder, a FIFO) are
        // no file of the record at all.
        std::error_code kindError;
        const std::filesystem::file_status kind = entries->symlink_status(kindError);
        if (!std::filesystem::is_regular_file(kind) && !std::filesystem::is_symlink(kind)) continue;
        names.push_back(name);
    }
    if (error) {
        lines.problem("cannot read " + place + ": " + error.message());
        return;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) readLines(place_.folder / name, name, lines);
}

void DiskRecord::begin(std::string_view firstLine) {
    if (!place_.problem.empty()) throw DeviceError(place_.problem);
    if (fd_ >= 0) throw DeviceError("this game's record file is begun already: " + file_.string());
    // The name becomes a file's in the folder: one that could name another place is refused.
    if (game_.empty() || game_.front() == '.' || game_.find('/') != std::string::npos) {
        throw DeviceError("this game has no name to give its record file");
    }
    makeFolders(place_.folder);

    for (int n = 1; n <= namesTried && fd_ < 0; ++n) {
        // Appended piece by piece: GCC 12 at -O3 warns of an overlap in "-" + a number that is not.
        std::string name = game_;
        if (n > 1) name.append("-").append(std::to_string(n));
        name += fileSuffix;
        const std::filesystem::path path = place_.folder / name;
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            fd_ = fd;
            file_ = path;
        } else if (errno != EEXIST) {
            throw DeviceError("cannot create a file in " + place_.folder.string() + ": " + errorText(errno));
        }
    }
    if (fd_ < 0) throw DeviceError("cannot find a free file name in " + place_.folder.string());
    // The game's hands are for its player alone, whatever the umask let through.
    fchmod(fd_, 0600);
    syncFolder(place_.folder);
    writeLine(firstLine);
}

void DiskRecord::append(std::string_view line) {
    if (fd_ < 0) throw DeviceError("this game's record file is not begun");
    writeLine(line);
}

void DiskRecord::writeLine(std::string_view line) {
    if (!failure_.empty()) throw DeviceError(failure_);
    std::string text(line);
    text += '\n';
    // One write() for the whole line: a reader, or a crash, sees all of it or none. A write
    // cut short (a full disk lets part of it in) is carried on, and if that fails too, the
    // part is taken off again, so the file never holds half a line before another.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd_, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const int cause = wrote < 0 ? errno : ENOSPC;
            // Should the cut fail as well, the torn line stays last, where reading skips it:
            // nothing is written after it.
            const bool cutBack = done == 0 || ftruncate(fd_, static_cast<off_t>(written_)) == 0;
            failure_ = "cannot write to " + file_.string() + ": " + errorText(cause);
            if (!cutBack) failure_ += " (its last line is torn)";
            throw DeviceError(failure_);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (sync_(fd_) != 0) {
        // The line is in the file but may never reach the disk, and after a failed sync the
        // system no longer says which of its pages did. The game is told the hand was not
        // recorded, so the line is taken off again: what the game says and what the file
        // holds agree. Should that fail too, the message says the hand is there all the same.
        const int cause = errno;
        const bool takenOff = ftruncate(fd_, static_cast<off_t>(written_)) == 0;
        failure_ = "cannot write to " + file_.string() + ": " + errorText(cause);
        if (!takenOff) failure_ += " (its last hand is in the file all the same, and may not be on the disk)";
        throw DeviceError(failure_);
    }
    written_ += static_cast<long long>(text.size());
}

}  // namespace dw
