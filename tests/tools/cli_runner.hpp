#pragma once
// Runs dealwise-analyze's main on arguments and standard input, in memory, and keeps what it
// writes: the tests of the command line share it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/analyze_cli.hpp"

namespace dw::test {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline Outcome run(std::vector<const char*> args, const std::string& input = "") {
    args.insert(args.begin(), "dealwise-analyze");
    std::string inputCopy = input;
    std::FILE* in = inputCopy.empty() ? std::fopen("/dev/null", "r") : fmemopen(inputCopy.data(), inputCopy.size(), "r");
    char* outData = nullptr;
    char* errData = nullptr;
    std::size_t outSize = 0;
    std::size_t errSize = 0;
    std::FILE* out = open_memstream(&outData, &outSize);
    std::FILE* err = open_memstream(&errData, &errSize);
    Outcome result;
    result.status = tools::analyzeMain(static_cast<int>(args.size()), args.data(), in, out, err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    result.out.assign(outData, outSize);
    result.err.assign(errData, errSize);
    std::free(outData);
    std::free(errData);
    return result;
}

}  // namespace dw::test
