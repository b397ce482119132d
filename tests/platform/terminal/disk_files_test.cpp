/*
 * Exercises how DiskFiles finds a text file by its bare name along an ordered list of folders, and
 * how the file it opens hands out its lines. The tests that open files build real folders with
 * TempDir, pass them to DiskFilesSettings in search order, and put a different text in each copy
 * so that the line read tells which folder answered. Failures are expected as DeviceError, and
 * some tests pin the message as well. Two tests move the process's current directory, which all
 * tests in the program share, so they save it first and put it back.
 */
#include "platform/terminal/disk_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "platform/terminal/temp_dir.hpp"

namespace dw::test {
namespace {

// Asks atEnd before each readLine, because reading past the end throws. An empty file therefore
// gives no lines, and the file is left at its end for the caller.
std::vector<std::string> readAll(TextFile& file) {
    std::vector<std::string> lines;
    while (!file.atEnd()) lines.push_back(file.readLine());
    return lines;
}

// A line end closes a line and does not open another: "one\ntwo\n" is two lines, not two and an
// empty third, while "\n\nthree\n" is two empty lines and "three".
TEST(DiskFiles, ReadsLinesWithoutTheirLineEnds) {
    struct Case {
        const char* name;
        std::string contents;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"unix line ends", "one\ntwo\n", {"one", "two"}},
        {"dos line ends", "one\r\ntwo\r\n", {"one", "two"}},
        {"last line without its end", "one\ntwo", {"one", "two"}},
        {"empty lines are lines", "\n\nthree\n", {"", "", "three"}},
        {"blanks kept", "       Press any key to continue\n", {"       Press any key to continue"}},
        {"code page 437 bytes pass untouched", "\x03\x04\xC4\xDB\n", {"\x03\x04\xC4\xDB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("dwsinstr.txt", c.contents);
        DiskFiles files(DiskFilesSettings{{dir.path()}, {}});
        const auto file = files.openTextFile("dwsinstr.txt");
        EXPECT_EQ(readAll(*file), c.lines);
        // Depends on readAll having used up the file just above.
        EXPECT_THROW(file->readLine(), DeviceError) << "reading past the end is a failure";
    }
}

TEST(DiskFiles, TheFirstPlaceThatHasTheFileWins) {
    struct Case {
        const char* name;
        // Index 0 is searched first, since the places are handed over in array order.
        std::vector<int> holders;  // which of the three places have a copy
        std::string want;
    };
    const Case cases[] = {
        {"only the last", {2}, "place 2"},
        {"the middle before the last", {1, 2}, "place 1"},
        {"the first before all", {0, 1, 2}, "place 0"},
        {"the first and the last", {0, 2}, "place 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir places[3];
        // Each copy carries its own index as text: with holders {1, 2} the search passes place 0,
        // which has no copy, and must read "place 1".
        for (int i : c.holders) places[i].write("dwsinstr.doc", "place " + std::to_string(i) + "\n");
        DiskFiles files(DiskFilesSettings{{places[0].path(), places[1].path(), places[2].path()}, {}});
        EXPECT_EQ(files.openTextFile("dwsinstr.doc")->readLine(), c.want);
    }
}

TEST(DiskFiles, FailuresAreDeviceErrors) {
    TempDir dir;
    TempDir elsewhere;
    // This file exists, so the case that gives its full path can fail only for the form of the
    // name, not because nothing is there.
    dir.write("dwsinstr.doc", "a copy\n");
    std::filesystem::create_directory(dir / "dwsinstr.txt");  // there, but no file
    // A good copy in the second place shows that the directory of the same name in the first one
    // ends the search with an error; falling through to this copy would throw nothing.
    elsewhere.write("dwsinstr.txt", "not this one\n");
    DiskFiles files(DiskFilesSettings{{dir.path(), elsewhere.path()}, {}});
    struct Case {
        const char* why;
        std::string name;
    };
    const Case cases[] = {
        {"missing everywhere", "missing.txt"},
        {"a directory where the file should be", "dwsinstr.txt"},
        {"a path, not a bare name", dir.path().string() + "/dwsinstr.doc"},
        {"a relative path", "../dwsinstr.doc"},
        {"no name", ""},
        {"the directory itself", "."},
        {"its parent", ".."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(files.openTextFile(c.name), DeviceError);
    }
}

TEST(DiskFiles, LooksInTheCurrentDirectoryThenBesideTheProgramThenTheDataDirectory) {
    const auto path = defaultSearchPath();
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0], ".");
    // /proc/self/exe is Linux's link to the running program; canonical follows it to the real
    // file, here the test program itself.
    EXPECT_EQ(path[1], std::filesystem::canonical("/proc/self/exe").parent_path());
    EXPECT_EQ(path[2].filename(), "dealwise");
    EXPECT_EQ(path[2].parent_path().filename(), "share");
}

// An installation keeps the files in share/dealwise beside the program's bin folder, which
// is found from the program itself: moved to another prefix, it still finds them.
TEST(DiskFiles, TheDataDirectoryIsFoundFromWhereTheProgramIs) {
    const auto path = defaultSearchPath();
    ASSERT_EQ(path.size(), 3u);
    const auto programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    // The data directory is a sibling of the program's folder: a program in /opt/game/bin looks in
    // /opt/game/share/dealwise.
    EXPECT_EQ(path[2], programFolder.parent_path() / "share" / "dealwise");
}

TEST(DiskFiles, AFileFoundNowhereNamesThePlacesLookedIn) {
    TempDir first;
    TempDir second;
    DiskFiles files(DiskFilesSettings{{first.path(), second.path()}, {}});
    try {
        files.openTextFile("dwsinstr.txt");
        ADD_FAILURE() << "a missing file was opened";
    } catch (const DeviceError& error) {
        // The message lists the places in search order, so a change of order or separator shows up
        // here.
        EXPECT_EQ(std::string(error.what()), "file not found: dwsinstr.txt (looked in " + first.path().string() +
                                                 ", " + second.path().string() + ")");
    }
}

TEST(DiskFiles, TheCurrentDirectoryComesBeforeTheCopyBesideTheProgram) {
    // The build puts the instruction files beside the program; started in a directory with
    // its own copy, the game must read that one.
    TempDir beside;
    beside.write("dwsinstr.txt", "beside the program\n");
    TempDir current;
    current.write("dwsinstr.txt", "current directory\n");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(current.path());
    DiskFiles files(DiskFilesSettings{{".", beside.path()}, {}});
    const std::string first = files.openTextFile("dwsinstr.txt")->readLine();
    // The same DiskFiles is asked again after the nearer copy is gone, so the second answer is
    // right only if each open searches afresh.
    std::filesystem::remove(current / "dwsinstr.txt");
    const std::string second = files.openTextFile("dwsinstr.txt")->readLine();
    // Both lines are already held in strings, so the directory can go back before they are
    // compared.
    std::filesystem::current_path(previous);
    EXPECT_EQ(first, "current directory");
    EXPECT_EQ(second, "beside the program");
}

// Started in a folder others can write to, the game reads no file planted there for it: not
// through a link, not one of another user's. Elsewhere in the search path nothing changes,
// and a refused file is an error rather than a reason to read the next place's copy.
TEST(DiskFiles, TheCurrentDirectoryLendsNoOtherUsersFile) {
    TempDir beside;
    // If a refused file were merely skipped, this text would come back in place of the refusal.
    beside.write("dwsinstr.txt", "beside the program\n");
    TempDir secret;
    secret.write("secret", "the player's own secret\n");
    TempDir shared;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(shared.path());
    DiskFiles files(DiskFilesSettings{{".", beside.path()}, {}});
    // Folds both outcomes into one string, so the table can expect a file's text or a refusal; the
    // "refused: " prefix keeps the two apart.
    auto firstLine = [&]() -> std::string {
        try {
            return files.openTextFile("dwsinstr.txt")->readLine();
        } catch (const DeviceError& error) {
            return std::string("refused: ") + error.what();
        }
    };
    struct Case {
        const char* what;
        std::function<bool()> plant;  // false when it cannot be set up here
        std::string wantStart;
    };
    const std::string planted = (shared / "dwsinstr.txt").string();
    // A plain open of a FIFO for reading waits for a writer, so mishandling that case would hang
    // the test rather than fail it.
    const Case cases[] = {
        {"a link to the player's file", [&] { std::filesystem::create_symlink(secret / "secret", planted); return true; },
         "refused: ./dwsinstr.txt is a symbolic link"},
        {"a dangling link", [&] { std::filesystem::create_symlink(secret / "gone", planted); return true; },
         "refused: ./dwsinstr.txt is a symbolic link"},
        {"another user's file",
         [&] {
             shared.write("dwsinstr.txt", "another user's text\n");
             return chown(planted.c_str(), 12345, 12345) == 0;
         },
         "refused: ./dwsinstr.txt belongs to another user"},
        {"a FIFO, which must not hold the game", [&] { return mkfifo(planted.c_str(), 0600) == 0; },
         "refused: ./dwsinstr.txt is not a file"},
        {"the player's own file", [&] { shared.write("dwsinstr.txt", "the player's copy\n"); return true; },
         "the player's copy"},
        {"none: the copy beside the program", [] { return true; }, "beside the program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the last case planted, including a file whose chown failed. It removes a
        // link itself, not its target, and finding nothing is no error.
        std::filesystem::remove(planted);
        if (!c.plant()) {
            // Giving a file away takes root; the other cases still run.
            if (getuid() == 0) ADD_FAILURE() << "could not be set up";
            continue;
        }
        EXPECT_TRUE(firstLine().starts_with(c.wantStart)) << firstLine();
    }
    std::filesystem::remove(planted);
    std::filesystem::current_path(previous);

    // Installed places may link their files.
    TempDir installed;
    // The same kind of link that was refused in "." is followed here, because this folder is
    // listed by its own path.
    std::filesystem::create_symlink(beside / "dwsinstr.txt", installed / "dwsinstr.txt");
    DiskFiles installedFiles(DiskFilesSettings{{installed.path()}, {}});
    EXPECT_EQ(installedFiles.openTextFile("dwsinstr.txt")->readLine(), "beside the program");
}

TEST(DiskFiles, ALineLongerThanAnyPageIsAnErrorNamingIt) {
    TempDir dir;
    // The middle line is 64 << 20 = 67,108,864 bytes, far over the 4096 limit.
    dir.write("dwsinstr.txt", "first\n" + std::string(64 << 20, 'x') + "\nthird\n");
    DiskFiles files(DiskFilesSettings{{dir.path()}, {}});
    const auto file = files.openTextFile("dwsinstr.txt");
    // The limit applies as each line is read: opening the file and reading its short first line
    // still work.
    EXPECT_EQ(file->readLine(), "first");
    try {
        file->readLine();
        ADD_FAILURE() << "the long line was read";
    } catch (const DeviceError& error) {
        EXPECT_STREQ(error.what(), "line 2 of dwsinstr.txt is longer than 4096 bytes");
    }
}

}  // namespace
}  // namespace dw::test
