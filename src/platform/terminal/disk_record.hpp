#pragma once
// The learner's record on disk: one file per game in the per-user state folder,
// $XDG_STATE_HOME/dealwise (by default ~/.local/state/dealwise). A game creates its own file,
// named for the game (its session: the time it began and its process id), with O_EXCL, and
// only ever appends to it; every line goes out in one write() and is synced before the call
// returns. Reading takes every *.hands file of the folder; other files there are neither read
// nor touched.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/platform.hpp"

namespace dw {

// Where the record is kept, or why there is no such place.
struct RecordPlace {
    std::filesystem::path folder;
    std::string problem;  // set when there is no folder: no HOME, say
};

// $XDG_STATE_HOME/dealwise when that is an absolute path, otherwise $HOME/.local/state/dealwise.
RecordPlace recordPlaceFromEnvironment();

class DiskRecord : public RecordStore {
public:
    // `game` names this game's file: the session its lines are written for. A record opened
    // only to be read needs none. `sync` makes sure a line written is on the disk: fdatasync,
    // or a stand-in that fails, for the tests of what follows then.
    using SyncFile = int (*)(int fd);
    explicit DiskRecord(RecordPlace place, std::string game = {}, SyncFile sync = fdatasync);
    ~DiskRecord() override;
    DiskRecord(const DiskRecord&) = delete;
    DiskRecord& operator=(const DiskRecord&) = delete;

    std::string place() const override { return place_.folder.string(); }
    // Reads each *.hands file line by line, each line kept only up to the bound of every file
    // of ours read back (longestFileLine), so memory stays flat whatever the files hold. A
    // symbolic link planted as a file of the record is not followed: it is a problem.
    void readAll(StoredLines& lines) override;
    // Creates the folder if need be (and those above it, 0700 each), then the file
    // "<game>.hands" (with "-2", "-3" ... when a file of that name is there already), 0600.
    void begin(std::string_view firstLine) override;
    // After a failed write the file is cut back to its whole lines and takes no more; so it is
    // after a failed sync, the line that could not be made sure of taken off again.
    void append(std::string_view line) override;

    // This game's file, once begun.
    const std::filesystem::path& file() const { return file_; }

private:
    void writeLine(std::string_view line);

    RecordPlace place_;
    std::string game_;
    SyncFile sync_;
    std::filesystem::path file_;
    int fd_ = -1;
    long long written_ = 0;  // bytes of whole lines in the file
    std::string failure_;    // why the file takes no more lines
};

}  // namespace dw
