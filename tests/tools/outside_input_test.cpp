// What the analyzer reads and echoes from outside: arguments and lines that would drive the
// terminal, lines of any length, input that cannot be read and output that cannot be written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/progress_peak.hpp"
#include "tools/analyze_cli.hpp"
#include "tools/cli_runner.hpp"

namespace dw::test {
namespace {

TEST(OutsideInput, WhatIsEchoedCannotDriveTheTerminal) {
    struct Case {
        std::vector<const char*> args;
        std::string input;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {{"--bogus\x1b[2J"}, "", 2, "dealwise-analyze: unknown option \"--bogus\\x1b[2J\" (try --help)\n"},
        {{"--\xc2\x9b" "31m"}, "", 2, "dealwise-analyze: unknown option \"--\\xc2\\x9b31m\" (try --help)\n"},
        {{"--game", "--pay", "800,50,25,9,6,4,3,2,\x9b" "1m"}, "", 2,
         "dealwise-analyze: option --pay: pay 9 (high pair) is not a whole number of coins: \"\\x9b1m\" (try --help)\n"},
        {{"--game", "--pay", "\x1b]0;owned\x07"}, "", 2,
         "dealwise-analyze: option --pay: the pay list needs 9 numbers separated by commas (royal flush down to "
         "high pair), got 1: \"\\x1b]0;owned\\x07\" (try --help)\n"},
        {{"--ev", "--hold=HH\rHH", "Tc Ts Jd Qs Kh"}, "", 2,
         "dealwise-analyze: option --hold: a hold is five letters, H to hold or D to discard, one per card in "
         "shown order: \"HH\\x0dHH\" (try --help)\n"},
        // hands, as arguments and as lines: C1 as well as C0, and cut after a whole character
        {{"T\xc2\x9b" " Ts Jd Qs Kh"}, "", 1,
         "dealwise-analyze: argument 1: unknown suit in \"T\\xc2\\x9b\" (suits are c s d h)\n"},
        {{}, "Tc Ts Jd Qs T\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\n", 1,
         "dealwise-analyze: line 1: unknown suit in "
         "\"T\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\" (suits are c s d h)\n"},
        {{}, "Tc Ts Jd Qs Tx\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5"
             "\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\n",
         1,
         "dealwise-analyze: line 1: unknown suit in \"Tx\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5"
         "\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5\xe2\x99\xa5...\" (suits are c s d h)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Outcome r = run(c.args, c.input);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(OutsideInput, AnOverLongLineIsABadHandAndTheRestIsStillAnswered) {
    const Outcome r = run({}, "Tc Ts Jd Qs Kh\n" + std::string(5000, ' ') + "2c 4d 6h 8s 9c\n" +
                                  std::string(100000, 'x') + "\n7s 7h 7d 2c 2s");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n"
              "7s 7h 7d 2c 2s  HHHHH  row 3  FullHouse  line 5 HHHHH  A full house\n");
    EXPECT_EQ(r.err,
              "dealwise-analyze: line 2: longer than 4096 bytes, which no hand is\n"
              "dealwise-analyze: line 3: longer than 4096 bytes, which no hand is\n");
}

TEST(OutsideInput, AReadErrorIsAnErrorNotTheEnd) {
    const std::string directory = std::filesystem::temp_directory_path();
    std::FILE* in = std::fopen(directory.c_str(), "r");
    ASSERT_NE(in, nullptr);
    const Outcome r = runOn({}, in);
    std::fclose(in);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dealwise-analyze: cannot read standard input: Is a directory\n");
}

TEST(OutsideInput, InformationThatCannotBeWrittenSaysWhy) {
    struct Case {
        const char* option;
        const char* err;
    };
    const Case cases[] = {
        {"--help", "dealwise-analyze: cannot write the help: No space left on device\n"},
        {"--version", "dealwise-analyze: cannot write the version: No space left on device\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        const Outcome r = runOn({c.option}, nullptr, full);
        std::fclose(full);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
    }
}

// The real program, fed one line of 256 MiB through a pipe and then a hand: once the hand's
// answer is back, the line has been read through, and the most memory the program held
// stays far below it.
TEST(OutsideInput, MemoryStaysFlatWhateverTheLineLength) {
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(pipe2(toChild, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(fromChild, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string program = DEALWISE_BINARY_DIR "/dealwise-analyze";
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);

    constexpr std::size_t lineBytes = std::size_t{256} << 20;
    const std::string block(1 << 20, 'x');
    // A program that stops reading must fail the test, not end it.
    const auto previousPipeAction = signal(SIGPIPE, SIG_IGN);
    const auto writeAll = [&](const char* data, std::size_t size) {
        for (std::size_t put = 0; put < size;) {
            const ssize_t n = write(toChild[1], data + put, size - put);
            if (n <= 0) return false;
            put += static_cast<std::size_t>(n);
        }
        return true;
    };
    bool allWritten = true;
    for (std::size_t sent = 0; sent < lineBytes && allWritten; sent += block.size()) {
        allWritten = writeAll(block.data(), block.size());
    }
    const std::string hand = "\nTc Ts Jd Qs Kh\n";
    if (allWritten) allWritten = writeAll(hand.data(), hand.size());

    const std::string expected = "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n";
    std::string answer;
    char buffer[256];
    ssize_t got = 0;
    while (answer.size() < expected.size() && (got = read(fromChild[0], buffer, sizeof buffer)) > 0) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    const long peakKiB = peakKiBOf(pid);

    close(toChild[1]);
    signal(SIGPIPE, previousPipeAction);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(fromChild[0]);
    EXPECT_TRUE(allWritten) << "the program stopped reading";
    EXPECT_EQ(answer, expected);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    ASSERT_GT(peakKiB, 0) << "no peak read from /proc";
    EXPECT_LT(peakKiB / 1024, 64) << "the line took memory";
}

}  // namespace
}  // namespace dw::test
