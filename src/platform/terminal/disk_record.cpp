#include "platform/terminal/disk_record.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace dw {

namespace {

constexpr std::string_view fileSuffix = ".hands";
constexpr int namesTried = 100;

std::string errorText(int error) { return std::strerror(error); }

bool isRecordFileName(const std::string& name) {
    return name.size() > fileSuffix.size() && name.ends_with(fileSuffix) && name.front() != '.';
}

// The whole file, or the reason it could not be read.
bool readWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& problem) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = "cannot read " + path.string() + ": " + errorText(errno);
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = "cannot read " + path.string() + ": " + errorText(errno);
            close(fd);
            return false;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return true;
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

DiskRecord::DiskRecord(RecordPlace place, std::string game) : place_(std::move(place)), game_(std::move(game)) {}

DiskRecord::~DiskRecord() {
    if (fd_ >= 0) close(fd_);
}

StoredRecord DiskRecord::readAll() {
    StoredRecord record;
    record.place = place_.folder.string();
    if (!place_.problem.empty()) {
        record.problems.push_back(place_.problem);
        return record;
    }
    std::error_code error;
    const auto status = std::filesystem::status(place_.folder, error);
    if (status.type() == std::filesystem::file_type::not_found) return record;  // nothing recorded yet
    if (error) {
        record.problems.push_back("cannot read " + record.place + ": " + error.message());
        return record;
    }
    if (!std::filesystem::is_directory(status)) {
        record.problems.push_back(record.place + " is not a folder");
        return record;
    }
    std::vector<std::string> names;
    std::filesystem::directory_iterator entries(place_.folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (!isRecordFileName(name)) continue;
        std::error_code kindError;
        if (!entries->is_regular_file(kindError)) continue;
        names.push_back(name);
    }
    if (error) {
        record.problems.push_back("cannot read " + record.place + ": " + error.message());
        return record;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string bytes, problem;
        if (readWholeFile(place_.folder / name, bytes, problem)) {
            record.files.push_back(storedFileOf(name, bytes));
        } else {
            record.problems.push_back(problem);
        }
    }
    return record;
}

void DiskRecord::begin(std::string_view firstLine) {
    if (!place_.problem.empty()) throw DeviceError(place_.problem);
    if (fd_ >= 0) throw DeviceError("this game's record file is begun already: " + file_.string());
    // The name becomes a file's in the folder: one that could name another place is refused.
    if (game_.empty() || game_.front() == '.' || game_.find('/') != std::string::npos) {
        throw DeviceError("this game has no name to give its record file");
    }
    std::error_code error;
    std::filesystem::create_directories(place_.folder, error);
    if (error) throw DeviceError("cannot create the folder " + place_.folder.string() + ": " + error.message());

    for (int n = 1; n <= namesTried && fd_ < 0; ++n) {
        // Appended piece by piece: GCC 12 at -O3 warns of an overlap in "-" + a number that is not.
        std::string name = game_;
        if (n > 1) name.append("-").append(std::to_string(n));
        name += fileSuffix;
        const std::filesystem::path path = place_.folder / name;
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            fd_ = fd;
            file_ = path;
        } else if (errno != EEXIST) {
            throw DeviceError("cannot create a file in " + place_.folder.string() + ": " + errorText(errno));
        }
    }
    if (fd_ < 0) throw DeviceError("cannot find a free file name in " + place_.folder.string());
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
    if (fdatasync(fd_) != 0) {
        failure_ = "cannot write to " + file_.string() + ": " + errorText(errno);
        throw DeviceError(failure_);
    }
    written_ += static_cast<long long>(text.size());
}

}  // namespace dw
