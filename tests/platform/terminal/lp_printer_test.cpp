#include "platform/terminal/lp_printer.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/terminal/disk_files.hpp"
#include "platform/terminal/temp_dir.hpp"

namespace dw::test {
namespace {

TEST(PrintLines, LongLinesContinueOnTheNextLine) {
    struct Case {
        const char* name;
        std::string line;
        int width;
        std::vector<std::string> want;
    };
    const std::string eighty(80, 'x');
    const Case cases[] = {
        {"empty line", "", 80, {""}},
        {"exactly the width", eighty, 80, {eighty}},
        {"one more", eighty + "y", 80, {eighty, "y"}},
        {"two and a half", eighty + eighty + "tail", 80, {eighty, eighty, "tail"}},
        {"blanks count", "   abc   ", 4, {"   a", "bc  ", " "}},
        {"tabs to every eighth column", "a\tb\tc", 80, {"a       b       c"}},
        {"a tab expanded before wrapping", "abcdefgh\tX", 10, {"abcdefgh  ", "      X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapPrintLine(c.line, c.width), c.want);
    }
}

TEST(PrintLines, CodePage437BecomesUtf8) {
    struct Case {
        std::string cp437;
        std::string utf8;
    };
    const Case cases[] = {
        {"Press any key", "Press any key"},
        {"\x03\x04\x05\x06", "\u2665\u2666\u2663\u2660"},  // the card suits
        {"\x82t\xE9", "\u00e9t\u0398"},
        {"\xC9\xCD\xBB\xB3\xC4", "\u2554\u2550\u2557\u2502\u2500"},  // frames
        {"\x9C\xE1\xF8", "\u00a3\u00df\u00b0"},
        {"\x7F", "\u2302"},
        {"\f", "\f"},  // a new page stays a new page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cp437);
        EXPECT_EQ(cp437ToUtf8(c.cp437), c.utf8);
    }
}

// Stub spoolers stand first on a PATH of their own: what they get, and how they answer,
// is up to each test.
class SpoolerTest : public testing::Test {
protected:
    SpoolerTest() {
        const char* old = std::getenv("PATH");
        if (old != nullptr) oldPath_ = old;
        setenv("PATH", stubs.path().c_str(), 1);
    }
    ~SpoolerTest() override {
        if (oldPath_) {
            setenv("PATH", oldPath_->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }

    // A spooler script; everything it runs is named by its full path, since the PATH holds
    // nothing but the stubs.
    void stub(const std::string& name, const std::string& body) {
        stubs.write(name, "#!/bin/sh\n" + body + "\n");
        chmod((stubs / name).c_str(), 0755);
    }
    // Records its arguments and the job it was given.
    void recordingStub(const std::string& name) {
        stub(name, "for a in \"$@\"; do /bin/echo \"$a\"; done > '" + (output / "arguments").string() +
                       "'\n/bin/cat > '" + (output / "job").string() + "'");
    }

    std::unique_ptr<Printer> open(double timeLimit = 20) {
        DiskFiles files(DiskFilesSettings{{}, PrinterSettings{timeLimit, "DEALWISE instructions"}});
        return files.openPrinter(80);
    }

    TempDir stubs;
    TempDir output;

private:
    std::optional<std::string> oldPath_;
};

TEST_F(SpoolerTest, TheJobReachesLpWrappedAndInUtf8) {
    recordingStub("lp");
    auto printer = open();
    const std::string long100 = std::string(80, 'a') + std::string(20, 'b');
    printer->writeLine("DEALWISE \x03\x04\x05\x06");
    printer->writeLine("");
    printer->writeLine(long100);
    printer->writeLine("$(touch pwned); rm -rf ~ `id` 'quoted' \"double\" | & > <");
    printer->close();
    EXPECT_EQ(output.read("job"), "DEALWISE \u2665\u2666\u2663\u2660\n\n" + std::string(80, 'a') + "\n" +
                                      std::string(20, 'b') +
                                      "\n$(touch pwned); rm -rf ~ `id` 'quoted' \"double\" | & > <\n");
    EXPECT_EQ(output.read("arguments"), "-s\n-t\nDEALWISE instructions\n");
    EXPECT_FALSE(stubs.has("pwned"));
}

TEST_F(SpoolerTest, LprStandsInWhereThereIsNoLp) {
    recordingStub("lpr");
    auto printer = open();
    printer->writeLine("one line");
    printer->close();
    EXPECT_EQ(output.read("job"), "one line\n");
    EXPECT_EQ(output.read("arguments"), "-T\nDEALWISE instructions\n");
}

TEST_F(SpoolerTest, NoSpoolerAtAllMeansNoPrinter) { EXPECT_THROW(open(), DeviceError); }

TEST_F(SpoolerTest, AJobThatIsNeverClosedIsNeverPrinted) {
    // Reading the file failed half way: the error screen, and no half-printed instructions.
    recordingStub("lp");
    {
        auto printer = open();
        printer->writeLine("the first half");
    }
    EXPECT_FALSE(output.has("job"));
}

TEST_F(SpoolerTest, ASpoolerThatFailsIsAnErrorThatSaysWhy) {
    struct Case {
        const char* name;
        std::string body;
        double timeLimit;
        std::size_t jobLines;
        std::string said;  // part of the error's message
    };
    const Case cases[] = {
        {"no default printer", "/bin/cat > /dev/null\n/bin/echo 'lp: Error - No default destination.' >&2\nexit 1", 20,
         3, "No default destination"},
        {"fails without a word", "exit 2", 20, 3, "exit status 2"},
        {"killed", "kill -9 $$", 20, 3, "signal 9"},
        {"hangs with the job unread", "exec /bin/sleep 30", 0.3, 5000, "did not finish within 0.3 s"},
        {"hangs after reading it", "/bin/cat > /dev/null\n/bin/echo 'lp: still thinking' >&2\n/bin/sleep 30", 0.3, 3,
         "still thinking"},
        {"quits before the whole job is read", "/bin/echo 'lp: gone' >&2\nexit 0", 20, 5000,
         "did not take the whole job"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stub("lp", c.body);
        auto printer = open(c.timeLimit);
        for (std::size_t i = 0; i < c.jobLines; ++i) printer->writeLine(std::string(79, 'x'));
        try {
            printer->close();
            ADD_FAILURE() << "printing counted as done";
        } catch (const DeviceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
        }
    }
}

// Asked to end while the spooler hangs, the game does not sit out the time limit: the wait
// ends, and the spooler goes with everything it started.
TEST_F(SpoolerTest, AnEndingRequestStopsTheWaitAndTheSpooler) {
    const std::string pids = (output / "pids").string();
    stub("lp", "/bin/sleep 300 &\n/bin/echo $$ $! > '" + pids + ".part'\n/bin/mv '" + pids + ".part' '" + pids +
                   "'\nwait");
    auto printer = open();  // the usual 20 s limit, which is not waited out
    printer->writeLine("a job that never prints");
    std::thread player([&] {
        // Once the spooler and its child are running, the player presses Ctrl-C.
        while (!output.has("pids")) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        requestShutdown();
    });
    EXPECT_THROW(printer->close(), ShutdownRequested);
    player.join();
    clearShutdownRequest();

    pid_t spooler = 0, child = 0;
    std::ifstream(pids) >> spooler >> child;
    ASSERT_GT(spooler, 0);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(kill(spooler, 0) != 0 && errno == ESRCH) << "the spooler was not reaped";
    // The child, killed with its group, is left to whoever inherited it to reap; dead is
    // enough. The signal reaches it at once but takes effect when it is next scheduled.
    auto ended = [](pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const std::size_t close = text.rfind(')');
        return close == std::string::npos || close + 2 >= text.size() || text[close + 2] == 'Z' ||
               text[close + 2] == 'X';
    };
    bool childGone = ended(child);
    for (int i = 0; i < 2000 && !childGone; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        childGone = ended(child);
    }
    EXPECT_TRUE(childGone) << "the spooler's child still runs";
    if (!childGone) kill(child, SIGKILL);
}

}  // namespace
}  // namespace dw::test
