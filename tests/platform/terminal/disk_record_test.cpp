// The learner's record on a real disk: each game's own file, whole lines that are on the disk
// when append returns, files that were there before left byte for byte, and the faults of a
// real folder: none to be had, one that is a file, a full disk, a read-only folder, a game
// killed while it writes, and two games writing at once.
#include "platform/terminal/disk_record.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/terminal/temp_dir.hpp"
#include "text/bounded_lines.hpp"

namespace dw::test {
namespace {

const std::string header = "dealwise-record 1";
// A game's session, which names its file.
const std::string session = "20250301T142201Z-12345";

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

RecordPlace placeIn(const TempDir& dir) { return {dir / "state" / "dealwise", ""}; }

// One file as the record hands it back.
struct StoredFile {
    std::string name;
    std::vector<std::string> lines;  // its whole lines
    bool tornTail = false;           // it ended in bytes without a line end
    std::vector<std::string> overlong{};  // the start kept of each line too long to keep
    bool operator==(const StoredFile&) const = default;
};

struct StoredRecord {
    std::vector<StoredFile> files;
    std::vector<std::string> problems;
    bool operator==(const StoredRecord&) const = default;
};

class Collect : public StoredLines {
public:
    void beginFile(std::string_view name) override { stored.files.push_back({std::string(name), {}}); }
    void line(std::string_view text, StoredLineKind kind) override {
        StoredFile& file = stored.files.back();
        switch (kind) {
            case StoredLineKind::Whole: file.lines.emplace_back(text); break;
            case StoredLineKind::Overlong: file.overlong.emplace_back(text); break;
            case StoredLineKind::Torn: file.tornTail = true; break;
        }
    }
    void endFile() override {}
    void problem(std::string_view what) override { stored.problems.emplace_back(what); }
    StoredRecord stored;
};

StoredRecord readBack(DiskRecord& record) {
    Collect collect;
    record.readAll(collect);
    return collect.stored;
}

StoredRecord readBack(const RecordPlace& place) {
    DiskRecord record(place);
    return readBack(record);
}


TEST(DiskRecord, AGameWritesWholeLinesToAFileOfItsOwnAndTouchesNoOther) {
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    DiskRecord record(place, session);
    // No folder yet: nothing recorded, and nothing wrong.
    EXPECT_EQ(record.place(), place.folder.string());
    EXPECT_EQ(readBack(record), (StoredRecord{}));

    std::filesystem::create_directories(place.folder);
    const std::string foreign = "not ours\nat all";
    std::ofstream(place.folder / "notes.hands", std::ios::binary) << foreign;
    std::ofstream(place.folder / "README", std::ios::binary) << "other files are not the record\n";
    std::ofstream(place.folder / ".hidden.hands", std::ios::binary) << "an editor's\n";
    std::filesystem::create_directory(place.folder / "folder.hands");

    record.begin(header);
    record.append("first hand");
    record.append("second hand");
    const std::string name = record.file().filename().string();
    EXPECT_EQ(name, session + ".hands");
    EXPECT_EQ(fileText(record.file()), header + "\nfirst hand\nsecond hand\n");
    EXPECT_EQ(fileText(place.folder / "notes.hands"), foreign);

    const StoredRecord stored = readBack(place);
    EXPECT_TRUE(stored.problems.empty());
    ASSERT_EQ(stored.files.size(), 2u);
    // By name, which for the game's own files is the order they were begun.
    EXPECT_EQ(stored.files[0], (StoredFile{name, {header, "first hand", "second hand"}, false}));
    EXPECT_EQ(stored.files[1], (StoredFile{"notes.hands", {"not ours"}, true}));

    EXPECT_THROW(record.begin(header), DeviceError);
    EXPECT_THROW(DiskRecord(place).append("a line without a file"), DeviceError);
}

// A game killed while it writes: every hand whose append returned is there, whole, in
// order; at most the hand in flight is missing, or left as a torn last line.
TEST(DiskRecord, AKilledGameLosesNoHandButTheOneInFlight) {
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    int confirmations[2];
    ASSERT_EQ(pipe(confirmations), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        close(confirmations[0]);
        DiskRecord record(place, session);
        record.begin(header);
        for (int hand = 0;; ++hand) {
            record.append("hand " + std::to_string(hand) + " " + std::string(static_cast<std::size_t>(hand % 97), 'x'));
            if (write(confirmations[1], &hand, sizeof hand) != sizeof hand) _exit(1);
        }
    }
    close(confirmations[1]);
    int confirmed = -1;
    for (int hand; confirmed < 200 && read(confirmations[0], &hand, sizeof hand) == sizeof hand;) confirmed = hand;
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    close(confirmations[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(confirmed, 200);

    const StoredRecord stored = readBack(place);
    ASSERT_EQ(stored.files.size(), 1u);
    const std::vector<std::string>& lines = stored.files[0].lines;
    ASSERT_GE(lines.size(), static_cast<std::size_t>(confirmed) + 2) << "a confirmed hand is missing";
    EXPECT_EQ(lines[0], header);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int hand = static_cast<int>(i) - 1;
        ASSERT_EQ(lines[i], "hand " + std::to_string(hand) + " " + std::string(static_cast<std::size_t>(hand % 97), 'x'));
    }
}

// The game's name becomes a file's in the folder, so a name that would make a file elsewhere
// (or a hidden one, which reading passes over) is refused before anything is created.
TEST(DiskRecord, AGameWithoutANameOfItsOwnBeginsNoFile) {
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    for (const std::string& name : {std::string(), std::string(".hidden"), std::string("../outside"), std::string("a/b")}) {
        SCOPED_TRACE(name);
        DiskRecord record(place, name);
        EXPECT_THROW(record.begin(header), DeviceError);
        EXPECT_FALSE(std::filesystem::exists(place.folder));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "state" / "outside.hands"));
}

TEST(DiskRecord, ATornLastLineIsSetApart) {
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    std::filesystem::create_directories(place.folder);
    std::ofstream(place.folder / "g.hands", std::ios::binary) << header << "\nwhole\nhalf a li";
    const StoredRecord stored = readBack(place);
    ASSERT_EQ(stored.files.size(), 1u);
    EXPECT_EQ(stored.files[0], (StoredFile{"g.hands", {header, "whole"}, true}));
}

void writeLines(const RecordPlace& place, const std::string& fileName, const std::string& game, int count) {
    DiskRecord record(place, fileName);
    record.begin(header);
    for (int i = 0; i < count; ++i) record.append(game + " " + std::to_string(i));
}

void expectEveryLineOfEach(const StoredRecord& stored, int count) {
    ASSERT_EQ(stored.files.size(), 2u);
    std::set<std::string> games;
    for (const StoredFile& file : stored.files) {
        ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(count) + 1);
        EXPECT_FALSE(file.tornTail);
        EXPECT_EQ(file.lines[0], header);
        const std::string game = file.lines[1].substr(0, file.lines[1].find(' '));
        games.insert(game);
        for (int i = 0; i < count; ++i) EXPECT_EQ(file.lines[static_cast<std::size_t>(i) + 1], game + " " + std::to_string(i));
    }
    EXPECT_EQ(games.size(), 2u);
}

TEST(DiskRecord, TwoGamesAtOnceLoseNoLine) {
    const int count = 300;
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    pid_t games[2];
    for (int g = 0; g < 2; ++g) {
        games[g] = fork();
        ASSERT_GE(games[g], 0);
        if (games[g] == 0) {
            writeLines(place, g == 0 ? "east" : "west", g == 0 ? "east" : "west", count);
            _exit(0);
        }
    }
    for (const pid_t game : games) {
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    expectEveryLineOfEach(readBack(place), count);
}

// Two games that would have one name (two of one process in the same second): each takes
// the next free one, and the file already there keeps its bytes.
TEST(DiskRecord, TwoGamesOfOneNameTakeTwoFiles) {
    const int count = 300;
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    std::filesystem::create_directories(place.folder);
    const std::vector<std::filesystem::path> taken{place.folder / (session + ".hands")};
    std::ofstream(taken.back(), std::ios::binary) << header << "\ntaken\n";
    std::thread east([&place] { writeLines(place, session, "east", count); });
    std::thread west([&place] { writeLines(place, session, "west", count); });
    east.join();
    west.join();
    StoredRecord stored = readBack(place);
    std::vector<StoredFile> games;
    for (const StoredFile& file : stored.files) {
        if (file.lines.size() == 2 && file.lines[1] == "taken") continue;
        EXPECT_TRUE(file.name == session + "-2.hands" || file.name == session + "-3.hands") << file.name;
        games.push_back(file);
    }
    stored.files = games;
    expectEveryLineOfEach(stored, count);
    for (const auto& path : taken) EXPECT_EQ(fileText(path), header + "\ntaken\n");
}

// Sets variables of the environment for one test and puts them back after it.
class EnvironmentChange {
public:
    void set(const char* name, const char* value) {
        saved_.emplace_back(name, std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentChange() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DiskRecord, TheFolderIsTheUsersStateFolderAndWithoutAHomeThereIsNone) {
    struct Case {
        const char* state;
        const char* home;
        std::string folder;
    };
    const Case cases[] = {
        {"/data/state", "/home/me", "/data/state/dealwise"},
        {nullptr, "/home/me", "/home/me/.local/state/dealwise"},
        {"", "/home/me", "/home/me/.local/state/dealwise"},
        {"relative/state", "/home/me", "/home/me/.local/state/dealwise"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EnvironmentChange environment;
        environment.set("XDG_STATE_HOME", c.state);
        environment.set("HOME", c.home);
        const RecordPlace place = recordPlaceFromEnvironment();
        EXPECT_EQ(place.folder.string(), c.folder);
        EXPECT_EQ(place.problem.empty(), !c.folder.empty());
        if (c.folder.empty()) {
            EXPECT_NE(place.problem.find("HOME is not set"), std::string::npos);
            DiskRecord record(place, session);
            EXPECT_EQ(readBack(record).problems, std::vector<std::string>{place.problem});
            try {
                record.begin(header);
                ADD_FAILURE() << "began a record with no folder";
            } catch (const DeviceError& error) {
                EXPECT_EQ(error.what(), place.problem);
            }
        }
    }
}

TEST(DiskRecord, AFolderThatIsAFileOrLiesInsideOneIsNoPlaceForTheRecord) {
    TempDir dir;
    dir.write("plain", "a file, not a folder\n");
    DiskRecord isAFile({dir / "plain", ""}, session);
    const StoredRecord stored = readBack(isAFile);
    ASSERT_EQ(stored.problems.size(), 1u);
    EXPECT_NE(stored.problems[0].find("is not a folder"), std::string::npos) << stored.problems[0];
    EXPECT_THROW(isAFile.begin(header), DeviceError);

    // Forced whoever runs the test: not even root makes a folder inside a file.
    DiskRecord insideAFile({dir / "plain" / "dealwise", ""}, session);
    try {
        insideAFile.begin(header);
        ADD_FAILURE() << "began a record inside a file";
    } catch (const DeviceError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot create the folder"), std::string::npos) << error.what();
    }
    EXPECT_EQ(dir.read("plain"), "a file, not a folder\n");
}

// A full disk, forced with a limit on the size of the files this process writes: the line
// that does not fit is taken back off, so the file ends in whole lines and takes no more.
TEST(DiskRecord, AFullDiskLeavesWholeLinesAndTheGameIsTold) {
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    std::filesystem::create_directories(place.folder);
    const std::string line(29, 'h');  // 30 bytes with its line end; the header takes 18
    const rlim_t limit = 100;         // the header, two lines, and part of a third

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct sigaction ignore{}, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit small = saved;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);

    DiskRecord record(place, session);
    std::string failure;
    int appended = 0;
    try {
        record.begin(header);
        for (; appended < 10; ++appended) record.append(line);
    } catch (const DeviceError& error) {
        failure = error.what();
    }
    bool refusedAfter = false;
    try {
        record.append("x");
    } catch (const DeviceError&) {
        refusedAfter = true;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_EQ(appended, 2);
    EXPECT_NE(failure.find("cannot write to " + record.file().string()), std::string::npos) << failure;
    EXPECT_TRUE(refusedAfter);
    EXPECT_EQ(fileText(record.file()), header + "\n" + line + "\n" + line + "\n");
    const StoredRecord stored = readBack(place);
    ASSERT_EQ(stored.files.size(), 1u);
    EXPECT_FALSE(stored.files[0].tornTail);
}

// Takes writing away from a folder: by its permissions, or where the test runs as root (whom
// permissions do not stop) by the immutable attribute. Gives it back when it goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        chmod(folder.c_str(), 0555);
        if (access(folder.c_str(), W_OK) != 0) {
            forced_ = true;
            return;
        }
        fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
        forced_ = immutable_;
    }
    ~ReadOnlyFolder() {
        if (immutable_) {
            int flags = 0;
            ioctl(fd_, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) close(fd_);
        chmod(folder_.c_str(), 0755);
    }
    bool forced() const { return forced_; }

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    bool immutable_ = false;
    bool forced_ = false;
};

TEST(DiskRecord, AReadOnlyFolderIsReadAndNotWritten) {
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    std::filesystem::create_directories(place.folder);
    std::ofstream(place.folder / "old.hands", std::ios::binary) << header << "\nan old hand\n";
    ReadOnlyFolder readOnly(place.folder);
    if (!readOnly.forced()) GTEST_SKIP() << "cannot take writing away from a folder here";
    DiskRecord record(place, session);
    EXPECT_EQ(readBack(record).files.size(), 1u);
    try {
        record.begin(header);
        ADD_FAILURE() << "began a record in a read-only folder";
    } catch (const DeviceError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot create a file in " + place.folder.string()), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(place.folder), std::filesystem::directory_iterator()), 1);
}

// What the folder holds besides plain files: a link planted as a file of the record is not
// followed (it would have another file read, and its first line quoted), and a FIFO or a
// folder is no file of the record at all (a FIFO would hold the reading for ever).
TEST(DiskRecord, OnlyPlainFilesAreReadAndALinkIsRefused) {
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    std::filesystem::create_directories(place.folder);
    dir.write("secret", "the first line of someone else's file\n");
    std::filesystem::create_symlink(dir / "secret", place.folder / "linked.hands");
    ASSERT_EQ(mkfifo((place.folder / "pipe.hands").c_str(), 0600), 0);
    std::filesystem::create_directory(place.folder / "folder.hands");
    std::ofstream(place.folder / "good.hands", std::ios::binary) << header << "\nhand\n";

    const StoredRecord stored = readBack(place);
    EXPECT_EQ(stored.files, (std::vector<StoredFile>{{"good.hands", {header, "hand"}}}));
    EXPECT_EQ(stored.problems,
              (std::vector<std::string>{(place.folder / "linked.hands").string() +
                                        " is a symbolic link, which is not followed here"}));
}

// Memory stays flat whatever a file holds: a line longer than any of the record's is read
// through, and only its start is kept; so is the last line, without its line end.
TEST(DiskRecord, LinesAreKeptOnlyUpToTheBound) {
    TempDir dir;
    const RecordPlace place = placeIn(dir);
    std::filesystem::create_directories(place.folder);
    {
        std::ofstream file(place.folder / "long.hands", std::ios::binary);
        file << header << "\n" << std::string(1 << 20, 'x') << "\nhand\n" << std::string(10 << 20, 'y');
    }
    const StoredRecord stored = readBack(place);
    ASSERT_EQ(stored.files.size(), 1u);
    EXPECT_EQ(stored.files[0], (StoredFile{"long.hands", {header, "hand"}, true, {std::string(longestFileLine, 'x')}}));
}

// Under any umask the folders the game makes, and its files, are its player's alone, as the
// base-directory rules ask; a folder that was there already keeps its mode.
TEST(DiskRecord, FoldersAre0700AndFiles0600WhateverTheUmask) {
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0777}}) {
        SCOPED_TRACE(mask);
        TempDir dir;
        chmod(dir.path().c_str(), 0755);
        const RecordPlace place{dir / "state" / "deeper" / "dealwise", ""};
        const mode_t saved = umask(mask);
        {
            DiskRecord record(place, session);
            record.begin(header);
            record.append("hand");
        }
        umask(saved);
        const auto modeOf = [](const std::filesystem::path& path) {
            struct stat info {};
            stat(path.c_str(), &info);
            return info.st_mode & 07777;
        };
        EXPECT_EQ(modeOf(dir.path()), 0755u);
        EXPECT_EQ(modeOf(dir / "state"), 0700u);
        EXPECT_EQ(modeOf(dir / "state" / "deeper"), 0700u);
        EXPECT_EQ(modeOf(place.folder), 0700u);
        EXPECT_EQ(modeOf(place.folder / (session + ".hands")), 0600u);
        EXPECT_EQ(fileText(place.folder / (session + ".hands")), header + "\nhand\n");
    }
}

// A sync that fails leaves the line in the file but not made sure of: it is taken off again,
// so that the file holds what the game says it does (every hand before it, and not this
// one), and nothing more is written.
TEST(DiskRecord, ALineThatCannotBeSyncedIsTakenOffAgain) {
    static int syncs = 0;
    static int failAt = 0;
    const auto failingSync = [](int fd) {
        if (++syncs == failAt) {
            errno = EIO;
            return -1;
        }
        return fdatasync(fd);
    };
    struct Case {
        const char* what;
        int failAt;
        std::string kept;
    };
    const Case cases[] = {
        {"the first line", 1, ""},
        {"the third hand", 4, header + "\nhand 1\nhand 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        syncs = 0;
        failAt = c.failAt;
        DiskRecord record(placeIn(dir), session, failingSync);
        std::string failure;
        try {
            record.begin(header);
            for (int hand = 1; hand <= 5; ++hand) record.append("hand " + std::to_string(hand));
        } catch (const DeviceError& error) {
            failure = error.what();
        }
        EXPECT_EQ(failure, "cannot write to " + record.file().string() + ": Input/output error");
        EXPECT_THROW(record.append("after"), DeviceError);
        EXPECT_EQ(fileText(record.file()), c.kept);
    }
}

}  // namespace
}  // namespace dw::test
