#pragma once
// The real `dealwise --progress --format=json` run on a record made for the purpose, and the
// most memory it held while it read it: for the test that memory stays flat whatever the
// record holds, and the benchmark that measures it at full size.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace dw::test {

// The most memory a running process has held, in KiB, from the kernel's own account (VmHWM);
// -1 when it cannot be read. Not wait4's ru_maxrss: a process started by posix_spawn shares
// its parent's memory until its exec, and the kernel keeps the parent's peak as the child's.
long peakKiBOf(pid_t pid);

// A record of `sessions` games of `handsPerSession` hands each, a file a game, in the folder.
void writeRecordOfSessions(const std::filesystem::path& folder, int sessions, int handsPerSession);

// A file of `bytes` bytes and no line end, made without writing them (a sparse file).
void writeOneLineFile(const std::filesystem::path& path, std::size_t bytes);

struct ProgressPeak {
    long peakKiB = -1;
    int status = -1;           // the exit status, or -1 when it did not exit
    std::size_t outputBytes = 0;
};

// Runs the program with XDG_STATE_HOME set to stateHome. It prints the JSON only once it has
// read the whole record, and cannot end before the pipe it writes to is read: its peak is
// read as its first byte arrives. For that its output must be more than the pipe holds: so
// it is with a few hundred sessions in the record.
ProgressPeak progressPeak(const std::string& program, const std::filesystem::path& stateHome);

}  // namespace dw::test
