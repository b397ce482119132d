// The real program in a pipeline, as a script drives it: it writes a hand and waits for the
// answer before it writes the next, so each answer must come out while the input is still
// open, whatever is asked for.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern char** environ;

namespace dw::test {
namespace {

class AnalyzerInPipes {
public:
    // errorsAway: standard error goes to /dev/null instead of the test's own.
    explicit AnalyzerInPipes(std::vector<std::string> arguments, bool errorsAway = false) {
        int toChild[2];
        int fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        if (errorsAway) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string program = DEALWISE_BINARY_DIR "/dealwise-analyze";
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    ~AnalyzerInPipes() {
        closeInput();
        if (out_ >= 0) close(out_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    AnalyzerInPipes(const AnalyzerInPipes&) = delete;
    AnalyzerInPipes& operator=(const AnalyzerInPipes&) = delete;

    bool started() const { return pid_ > 0; }

    void write(const std::string& text) const {
        ASSERT_EQ(::write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // What comes out until the text ends with `end`; gives up after a long wait, so that an
    // answer held back fails the test instead of hanging it.
    std::string readUntil(const std::string& end) const {
        std::string text;
        char buffer[4096];
        while (!text.ends_with(end)) {
            pollfd ready{out_, POLLIN, 0};
            if (poll(&ready, 1, 30000) <= 0) return text + "<no more>";
            const ssize_t got = read(out_, buffer, sizeof buffer);
            if (got <= 0) return text + "<end>";
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

    void closeInput() {
        if (in_ >= 0) close(in_);
        in_ = -1;
    }

    int exitStatus() {
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

TEST(Pipeline, EachAnswerComesOutBeforeTheNextHandIsWritten) {
    struct Case {
        std::vector<std::string> arguments;
        std::string answerEnd;    // how an answer ends
        std::string firstStart;   // how the answer to the first hand starts
        std::string secondStart;  // and to the second
    };
    const Case cases[] = {
        {{}, "\n", "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n", "9s 9h 9d 9c Kd  HHHHD  row 4"},
        {{"--format=tsv"}, "\n", "Tc Ts Jd Qs Kh\tHDHHH\t", "9s 9h 9d 9c Kd\tHHHHD\t"},
        {{"--format=json"}, "}\n", "{\"cards\": [\"Tc\", ", "{\"cards\": [\"9s\", "},
        // a table of 32 holds and its summary, then a blank line
        {{"--ev"}, "\n\n", "Tc Ts Jd Qs Kh  five coins bet", "9s 9h 9d 9c Kd  five coins bet"},
        {{"--ev", "--format=json"}, "}\n", "{\"cards\": [\"Tc\", ", "{\"cards\": [\"9s\", "},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        SCOPED_TRACE(shown);
        AnalyzerInPipes analyzer(c.arguments);
        ASSERT_TRUE(analyzer.started());
        analyzer.write("# a comment first\nTc Ts Jd Qs Kh\n");
        EXPECT_TRUE(analyzer.readUntil(c.answerEnd).starts_with(c.firstStart));
        analyzer.write("9s 9h 9d 9c Kd\n");
        EXPECT_TRUE(analyzer.readUntil(c.answerEnd).starts_with(c.secondStart));
        analyzer.closeInput();
        EXPECT_EQ(analyzer.readUntil("never"), "<end>");
        EXPECT_EQ(analyzer.exitStatus(), 0);
    }
}

// In JSON a hand that cannot be read is answered too, by its error object, so that a script
// reading only standard output gets an answer for it and goes on.
TEST(Pipeline, ABadHandIsAnsweredInJsonBeforeTheNextIsWritten) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--format=json"}, {"--ev", "--format=json"}}) {
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        AnalyzerInPipes analyzer(arguments, true);
        ASSERT_TRUE(analyzer.started());
        analyzer.write("Tc Ts\n");
        EXPECT_EQ(analyzer.readUntil("}\n"), "{\"error\": \"only 2 cards, a hand has five\", \"line\": 1, \"version\": 2}\n");
        analyzer.write("9s 9h 9d 9c Kd\n");
        EXPECT_TRUE(analyzer.readUntil("}\n").starts_with("{\"cards\": [\"9s\", "));
        analyzer.closeInput();
        EXPECT_EQ(analyzer.readUntil("never"), "<end>");
        EXPECT_EQ(analyzer.exitStatus(), 1);
    }
}

}  // namespace
}  // namespace dw::test
