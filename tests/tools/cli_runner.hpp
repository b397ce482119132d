#pragma once
// Runs dealwise-analyze's main on arguments and standard input, in memory, and keeps what it
// writes: the tests of the command line share it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/analyze_cli.hpp"

namespace dw::test {

// What a piece of the program wrote to its two output streams, and what it returned.
template <typename Result>
struct CapturedOutput {
    Result result{};
    std::string out;
    std::string err;
};

// Calls write(out, err) with both streams kept in memory; `out` may be handed in instead
// (a full disk, say), and is then left to the caller.
template <typename Write>
auto captureOutput(Write write, std::FILE* givenOut = nullptr) {
    char* outData = nullptr;
    char* errData = nullptr;
    std::size_t outSize = 0;
    std::size_t errSize = 0;
    std::FILE* out = givenOut != nullptr ? givenOut : open_memstream(&outData, &outSize);
    std::FILE* err = open_memstream(&errData, &errSize);
    CapturedOutput<decltype(write(out, err))> captured;
    captured.result = write(out, err);
    if (givenOut == nullptr) std::fclose(out);
    std::fclose(err);
    if (outData != nullptr) captured.out.assign(outData, outSize);
    captured.err.assign(errData, errSize);
    std::free(outData);
    std::free(errData);
    return captured;
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The program's main reading `in`, writing to `out` when one is given and to memory otherwise.
inline Outcome runOn(std::vector<const char*> args, std::FILE* in, std::FILE* out = nullptr) {
    args.insert(args.begin(), "dealwise-analyze");
    auto captured = captureOutput(
        [&](std::FILE* o, std::FILE* e) { return tools::analyzeMain(static_cast<int>(args.size()), args.data(), in, o, e); },
        out);
    return {captured.result, std::move(captured.out), std::move(captured.err)};
}

inline Outcome run(std::vector<const char*> args, const std::string& input = "") {
    std::string inputCopy = input;
    std::FILE* in = inputCopy.empty() ? std::fopen("/dev/null", "r") : fmemopen(inputCopy.data(), inputCopy.size(), "r");
    Outcome result = runOn(std::move(args), in);
    std::fclose(in);
    return result;
}

}  // namespace dw::test
