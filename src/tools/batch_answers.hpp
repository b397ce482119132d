#pragma once
// Hands from standard input answered on every core: millions of lines piped or redirected in
// are cut into runs of lines, each run answered on a thread of its own, and the answers
// written in the order of the lines. The input is read on a thread of its own; whatever has
// come in is answered, and the answers are flushed when nothing more has come in meanwhile,
// so a program that writes a hand and waits for its answer gets it. The values of every hold
// (--ev) go the same way, in smaller runs: each hand's answer is a table of 32 lines.
#include <cstdio>
#include <string_view>

#include "tools/analyze_cli.hpp"

namespace dw::tools {

// Answer lines for the lines of an input that is not a terminal (a person typing gets the
// loop that answers each line as it comes).
bool answersInBatches(const AnalyzeOptions& options, std::FILE* in);
// The same for the values of every hold (--ev).
bool valuesInBatches(const AnalyzeOptions& options, std::FILE* in);

struct BatchOutcome {
    bool anyBad = false;       // a line held no hand; its error went to err
    bool writeFailed = false;  // an answer could not be written
    int writeError = 0;        // errno of that failure
    int readError = 0;         // errno of a read that failed and ended the input, else 0
};

// As runAnalyze for such an input. threads 0: one per usable core; file: the input's name as
// errors give it, "" for standard input.
BatchOutcome answerInBatches(const AnalyzeOptions& options, std::FILE* in, std::FILE* out, std::FILE* err,
                             int threads = 0, std::string_view file = {});

}  // namespace dw::tools
