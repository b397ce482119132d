#pragma once
// Runs dealwise-analyze, or another program built beside the benchmarks, as a whole process:
// what a person waits for, start-up included, and the peak memory it took.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_timing.hpp"

namespace dw::bench {

struct ToolRun {
    bool clean = false;  // it ran and ended with status 0
    double milliseconds = 0;
    double peakMiB = 0;
};

// Its standard output goes to /dev/null.
inline ToolRun runTool(const std::string& tool, const std::vector<std::string>& args) {
    std::fflush(stdout);  // or the child would write out this program's pending output again
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
        execv(tool.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, millisecondsSince(start),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

}  // namespace dw::bench
