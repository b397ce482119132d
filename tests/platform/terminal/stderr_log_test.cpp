#include "platform/terminal/stderr_log.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dw::test {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeToStderr(const char* text) {
    std::fputs(text, stderr);
    std::fflush(stderr);
}

class StderrLogTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dw-stderr-log-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(StderrLogTest, CatchesWhatLibrariesWriteAndGivesStderrBack) {
    const fs::path path = dir / "game.log";
    std::string logged;
    {
        StderrLog log(path.string());
        ASSERT_TRUE(log.logging());
        writeToStderr("from stdio\n");
        ASSERT_EQ(write(STDERR_FILENO, "raw\n", 4), 4);
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "other users must not read the log";
        logged = log.release();
        EXPECT_EQ(log.release(), "") << "a second release has nothing more";
    }
    EXPECT_EQ(logged, "from stdio\nraw\n");
    // Standard error is ours again: nothing more lands in the log.
    writeToStderr("");
    EXPECT_EQ(contents(path), "from stdio\nraw\n");
}

TEST_F(StderrLogTest, AnEmptyLogLeavesNoFileBehind) {
    const fs::path path = dir / "quiet.log";
    StderrLog log(path.string());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(log.release(), "");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(StderrLogTest, AnOldLogIsStartedAfresh) {
    const fs::path path = dir / "old.log";
    std::ofstream(path) << "last run's messages\n";
    StderrLog log(path.string());
    writeToStderr("this run\n");
    EXPECT_EQ(log.release(), "this run\n");
}

TEST_F(StderrLogTest, ALinkPlantedAtThePathIsNotFollowed) {
    const fs::path victim = dir / "victim";
    std::ofstream(victim) << "precious\n";
    const fs::path path = dir / "planted.log";
    fs::create_symlink(victim, path);
    {
        StderrLog log(path.string());
        EXPECT_FALSE(log.logging());
        writeToStderr("must not reach the victim\n");
        EXPECT_EQ(log.release(), "");
    }
    EXPECT_EQ(contents(victim), "precious\n");
    EXPECT_TRUE(fs::is_symlink(path)) << "someone else's link is not ours to remove";
}

// Where the system protects links in shared folders (fs.protected_symlinks), opening a
// planted one fails with EACCES rather than ELOOP: the player is told of the link all the same.
TEST_F(StderrLogTest, ALinkIsNamedAsOneWhateverTheOpenSaid) {
    const fs::path link = dir / "planted.log";
    fs::create_symlink(dir / "victim", link);
    const fs::path plain = dir / "plain.log";
    std::ofstream(plain) << "a file\n";
    struct Case {
        fs::path path;
        int error;
        std::string reason;
    };
    const Case cases[] = {
        {link, ELOOP, "it is a symbolic link"},
        {link, EACCES, "it is a symbolic link"},
        {plain, EACCES, "Permission denied"},
        {dir / "missing" / "x.log", ENOENT, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string() + " " + std::to_string(c.error));
        EXPECT_EQ(logRefusal(c.path.string(), c.error), c.reason);
    }
}

TEST_F(StderrLogTest, AFileWithOtherHardLinksIsNotWrittenThrough) {
    const fs::path victim = dir / "victim";
    std::ofstream(victim) << "precious\n";
    const fs::path path = dir / "linked.log";
    fs::create_hard_link(victim, path);
    {
        StderrLog log(path.string());
        EXPECT_FALSE(log.logging());
        EXPECT_EQ(log.problem(), "it has other hard links");
        writeToStderr("must not reach the victim\n");
        EXPECT_EQ(log.release(), "");
    }
    EXPECT_EQ(contents(victim), "precious\n");
    EXPECT_TRUE(fs::exists(path)) << "another name of someone's file is not ours to remove";
}

TEST_F(StderrLogTest, TheDefaultPathIsPrivateToTheUser) {
    const std::string path = StderrLog::defaultPath();
    const std::string game = std::to_string(getpid());
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && fs::is_directory(runtime)) {
        EXPECT_EQ(path, std::string(runtime) + "/dealwise-" + game + ".log");
    } else {
        EXPECT_EQ(path, "/tmp/dealwise-" + std::to_string(getuid()) + "-" + game + ".log");
    }
}

// A second game of the same user, started and ended while the first one runs, leaves the
// first one's log alone.
TEST_F(StderrLogTest, EachGameHasALogOfItsOwn) {
    const std::string first = StderrLog::defaultPath();
    std::string logged;
    {
        StderrLog log(first);
        ASSERT_TRUE(log.logging()) << log.problem();
        writeToStderr("the first game's message\n");
        const pid_t second = fork();
        ASSERT_GE(second, 0);
        if (second == 0) {
            StderrLog other(StderrLog::defaultPath());
            writeToStderr("the second game's message\n");
            _exit(other.logging() && other.release() == "the second game's message\n" ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(second, &status, 0), second);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        logged = log.release();
    }
    EXPECT_EQ(logged, "the first game's message\n");
    fs::remove(first);
}

TEST_F(StderrLogTest, TheEndOfGameNoteSaysWhereTheMessagesWentOrThatTheyWereLost) {
    const fs::path path = dir / "game.log";
    {
        StderrLog log(path.string());
        EXPECT_EQ(endOfGameNote(log, log.release()), "");
    }
    {
        StderrLog log(path.string());
        writeToStderr("ALSA: no card\n\x1b[31mred\x1b[0m and \xc2\x9b" "2J");
        EXPECT_EQ(endOfGameNote(log, log.release()),
                  "dealwise: messages written while the game ran (kept in " + path.string() +
                      "):\nALSA: no card\n\\x1b[31mred\\x1b[0m and \\xc2\\x9b2J\n");
    }
    {
        StderrLog log((dir / "no-such-dir" / "game.log").string());
        writeToStderr("lost\n");
        EXPECT_EQ(endOfGameNote(log, log.release()),
                  "dealwise: anything written to standard error while the game ran was lost: the log " +
                      (dir / "no-such-dir" / "game.log").string() +
                      " could not be used (No such file or directory)\n");
    }
}

}  // namespace
}  // namespace dw::test
