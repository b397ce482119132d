#include "tools/batch_answers.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tools/cli_runner.hpp"

namespace dw::test {
namespace {

using namespace tools;

// Lines enough for several reads and many runs: hands, blank lines, bad lines, a line end
// with a carriage return, and a last line without a line end.
struct Batch {
    std::string input;
    std::string answers;  // what standard output must get
    std::string errors;   // and standard error
};

Batch manyLines(int count) {
    static const char* const hands[] = {"Tc Ts Jd Qs Kh", "2c 4d 6h 8s 9c", "10h jd qs kc 5h", "9s 9h 9d 9c Kd\r",
                                        "Ah Kh Qh Jh Th", "3c 4d 5h 6s Ac"};
    Batch batch;
    for (int line = 1; line <= count; ++line) {
        std::string text;
        if (line % 1001 == 0) {
            text = " \t";
        } else if (line % 997 == 0) {
            text = "Tc Ts Jd Qs";
        } else if (line % 991 == 0) {
            text = "Tc Ts Jd Qs Tc";
        } else {
            text = hands[line % 6];
        }
        const bool last = line == count;
        batch.input += text + (last ? "" : "\n");
        const HandParse parse = parseHand(text);
        if (parse.cardCount == 0) continue;
        if (parse.error != HandError::None) {
            batch.errors += handErrorLine({"", "line", line}, describeHandError(parse));
        } else {
            appendAnswerLine(parse.hand, batch.answers);
        }
    }
    return batch;
}

// "" when the texts are the same, otherwise the first line where they part: megabytes of
// answers would drown the report.
std::string firstDifference(const std::string& got, const std::string& expected) {
    if (got == expected) return "";
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    const std::size_t lineStart = got.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    const auto lineAt = [from](const std::string& text) { return text.substr(from, text.find('\n', from) - from); };
    return "got \"" + lineAt(got) + "\", expected \"" + lineAt(expected) + "\" (byte " + std::to_string(at) + ")";
}

using Captured = CapturedOutput<BatchOutcome>;

Captured answer(std::FILE* in, int threads) {
    return captureOutput([&](std::FILE* out, std::FILE* err) {
        return answerInBatches(AnalyzeOptions{}, in, out, err, threads);
    });
}

// Past the first read and across dozens of runs, from a stream in memory and from a file,
// on one thread and on several: every answer in input order, every error with its line.
TEST(BatchAnswers, ManyLinesComeBackInOrderWithEveryErrorNumbered) {
    const Batch batch = manyLines(400000);
    ASSERT_GT(batch.input.size(), std::size_t{5} << 20);
    for (const bool fromFile : {false, true}) {
        for (const int threads : {1, 4}) {
            SCOPED_TRACE(std::string(fromFile ? "file" : "memory") + ", threads " + std::to_string(threads));
            std::string input = batch.input;
            std::FILE* in = nullptr;
            if (fromFile) {
                in = std::tmpfile();
                ASSERT_NE(in, nullptr);
                ASSERT_EQ(std::fwrite(input.data(), 1, input.size(), in), input.size());
                std::rewind(in);
            } else {
                in = fmemopen(input.data(), input.size(), "r");
            }
            const Captured captured = answer(in, threads);
            std::fclose(in);
            EXPECT_TRUE(captured.result.anyBad);
            EXPECT_FALSE(captured.result.writeFailed);
            EXPECT_EQ(firstDifference(captured.out, batch.answers), "");
            EXPECT_EQ(firstDifference(captured.err, batch.errors), "");
        }
    }
}

// Reads the pipe until a line end comes, or gives up after a long wait so that a fault
// fails the test instead of hanging it.
std::string lineFrom(int fd) {
    std::string line;
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 30000) <= 0 || read(fd, &c, 1) != 1) return line + "<no answer>";
        line += c;
    }
    return line;
}

// A program that writes one hand into a pipe and waits for its answer gets it before it
// writes the next.
TEST(BatchAnswers, APipeGetsEachAnswerBeforeItWritesMore) {
    int toAnalyzer[2];
    int fromAnalyzer[2];
    ASSERT_EQ(pipe(toAnalyzer), 0);
    ASSERT_EQ(pipe(fromAnalyzer), 0);
    std::FILE* in = fdopen(toAnalyzer[0], "r");
    std::FILE* out = fdopen(fromAnalyzer[1], "w");
    char* errData = nullptr;
    std::size_t errSize = 0;
    std::FILE* err = open_memstream(&errData, &errSize);
    ASSERT_TRUE(answersInBatches(AnalyzeOptions{}, in));
    BatchOutcome outcome;
    std::thread analyzer([&] {
        outcome = answerInBatches(AnalyzeOptions{}, in, out, err, 4);
        std::fclose(out);
    });

    const auto send = [&](const std::string& text) {
        ASSERT_EQ(write(toAnalyzer[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    };
    send("Tc Ts Jd Qs Kh\n");
    EXPECT_EQ(lineFrom(fromAnalyzer[0]), "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair  line 14 DHHHH  Four to a straight of mixed suits: 10 J Q K or J Q K A\n");
    send("\nTc Ts\n9s 9h 9d 9c Kd\n");
    EXPECT_EQ(lineFrom(fromAnalyzer[0]), "9s 9h 9d 9c Kd  HHHHD  row 4  FourOfAKind  line 3 HHHHD  Four of a kind\n");
    // Half a line waits for its end.
    send("2c 4d 6h");
    send(" 8s 9c\n");
    EXPECT_EQ(lineFrom(fromAnalyzer[0]), "2c 4d 6h 8s 9c  DDDDD  row 73  Nothing  line 32 DDDDD  Nothing above: draw five new cards\n");
    close(toAnalyzer[1]);
    analyzer.join();
    std::fclose(in);
    EXPECT_EQ(lineFrom(fromAnalyzer[0]), "<no answer>") << "nothing more after the end of the input";
    close(fromAnalyzer[0]);
    std::fclose(err);
    EXPECT_EQ(std::string(errData, errSize), "dealwise-analyze: line 3: only 2 cards, a hand has five\n");
    std::free(errData);
    EXPECT_TRUE(outcome.anyBad);
    EXPECT_FALSE(outcome.writeFailed);
}

// The values of every hold go in smaller runs and takes, in the same order with the same
// errors as one hand after another would give them.
TEST(BatchAnswers, EveryHoldIsValuedInBatchesInInputOrder) {
    AnalyzeOptions options;
    options.ev = true;
    options.evSettings.playerHold = 0b10101;
    std::string input;
    std::string answers;
    std::string errors;
    HandValuer valuer;
    static const char* const hands[] = {"Tc Ts Jd Qs Kh", "2c 4d 6h 8s 9c # junk", "10h jd qs kc 5h", "Tc Ts",
                                        "9s 9h 9d 9c Kd", "# a comment", "Ah Kh Qh Jh Th", "3c 4d 5h 6s Ac"};
    constexpr int lineCount = 4000;
    for (int line = 1; line <= lineCount; ++line) {
        const std::string text = hands[(line * 7) % 8];
        input += text + "\n";
        const HandParse parse = parseHand(text);
        if (parse.cardCount == 0) continue;
        if (parse.error != HandError::None) {
            errors += handErrorLine({"", "line", line}, describeHandError(parse));
        } else {
            appendHandValues(parse.hand, valuer.count(parse.hand.cards), options, answers);
        }
    }
    for (const AnswerFormat format : {AnswerFormat::Text, AnswerFormat::Json}) {
        options.format = format;
        std::string expected;
        if (format == AnswerFormat::Json) {
            for (int line = 1; line <= lineCount; ++line) {
                // In JSON a hand that cannot be read is an object in its place as well.
                const HandParse parse = parseHand(hands[(line * 7) % 8]);
                if (parse.cardCount == 0) continue;
                if (parse.error == HandError::None) {
                    appendHandValues(parse.hand, valuer.count(parse.hand.cards), options, expected);
                } else {
                    appendJsonError({"", "line", line}, describeHandError(parse), expected);
                    expected += '\n';
                }
            }
        } else {
            expected = answers;
        }
        for (const int threads : {1, 4}) {
            SCOPED_TRACE("threads " + std::to_string(threads));
            std::FILE* in = fmemopen(input.data(), input.size(), "r");
            char* outData = nullptr;
            char* errData = nullptr;
            std::size_t outSize = 0, errSize = 0;
            std::FILE* out = open_memstream(&outData, &outSize);
            std::FILE* err = open_memstream(&errData, &errSize);
            ASSERT_TRUE(valuesInBatches(options, in));
            const BatchOutcome outcome = answerInBatches(options, in, out, err, threads);
            std::fclose(in);
            std::fclose(out);
            std::fclose(err);
            EXPECT_TRUE(outcome.anyBad);
            EXPECT_EQ(firstDifference(std::string(outData, outSize), expected), "");
            EXPECT_EQ(firstDifference(std::string(errData, errSize), errors), "");
            std::free(outData);
            std::free(errData);
        }
    }
}

// A terminal's input, as a person typing at the analyzer gives it: the reading side of a
// pseudo-terminal, nullptr when none could be opened.
struct PseudoTerminal {
    PseudoTerminal() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) input = std::fopen(ptsname(master), "r");
    }
    ~PseudoTerminal() {
        if (input != nullptr) std::fclose(input);
        if (master >= 0) close(master);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int master = -1;
    std::FILE* input = nullptr;
};

TEST(BatchAnswers, OnlyAnswerLinesOfAnInputThatIsNoTerminal) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    AnalyzeOptions lines;
    EXPECT_TRUE(answersInBatches(lines, file));
    AnalyzeOptions values;
    values.ev = true;
    EXPECT_FALSE(answersInBatches(values, file));
    std::fclose(file);

    const PseudoTerminal pty;
    ASSERT_NE(pty.input, nullptr);
    std::FILE* terminal = pty.input;
    EXPECT_FALSE(answersInBatches(lines, terminal)) << "a person typing gets each answer as the line is typed";
}

TEST(BatchAnswers, TheValuesOfEveryHoldGoInBatchesForAnInputThatIsNoTerminal) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    AnalyzeOptions values;
    values.ev = true;
    EXPECT_TRUE(valuesInBatches(values, file));
    AnalyzeOptions answers;
    EXPECT_FALSE(valuesInBatches(answers, file));
    std::fclose(file);

    const PseudoTerminal pty;
    ASSERT_NE(pty.input, nullptr);
    std::FILE* terminal = pty.input;
    EXPECT_FALSE(valuesInBatches(values, terminal)) << "a person typing gets each table as the line is typed";
}

}  // namespace
}  // namespace dw::test
