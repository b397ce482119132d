#include "platform/terminal/disk_files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "platform/terminal/temp_dir.hpp"

namespace dw::test {
namespace {

std::vector<std::string> readAll(TextFile& file) {
    std::vector<std::string> lines;
    while (!file.atEnd()) lines.push_back(file.readLine());
    return lines;
}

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
        EXPECT_THROW(file->readLine(), DeviceError) << "reading past the end is a failure";
    }
}

TEST(DiskFiles, TheFirstPlaceThatHasTheFileWins) {
    struct Case {
        const char* name;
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
        for (int i : c.holders) places[i].write("dwsinstr.doc", "place " + std::to_string(i) + "\n");
        DiskFiles files(DiskFilesSettings{{places[0].path(), places[1].path(), places[2].path()}, {}});
        EXPECT_EQ(files.openTextFile("dwsinstr.doc")->readLine(), c.want);
    }
}

TEST(DiskFiles, FailuresAreDeviceErrors) {
    TempDir dir;
    TempDir elsewhere;
    dir.write("dwsinstr.doc", "a copy\n");
    std::filesystem::create_directory(dir / "dwsinstr.txt");  // there, but no file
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
    EXPECT_EQ(path[1], std::filesystem::canonical("/proc/self/exe").parent_path());
    EXPECT_EQ(path[2].filename(), "dealwise");
    EXPECT_EQ(path[2].parent_path().filename(), "share");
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
    std::filesystem::remove(current / "dwsinstr.txt");
    const std::string second = files.openTextFile("dwsinstr.txt")->readLine();
    std::filesystem::current_path(previous);
    EXPECT_EQ(first, "current directory");
    EXPECT_EQ(second, "beside the program");
}

}  // namespace
}  // namespace dw::test
