#pragma once
// What the benchmarks share: the time since a start, the best and median of repeated runs,
// and the path of the command-line program built beside them.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ratio>
#include <string>
#include <vector>

namespace dw::bench {

using Clock = std::chrono::steady_clock;

// In seconds, or in the unit given (std::milli for milliseconds).
template <typename Unit = std::ratio<1>>
double timeSince(Clock::time_point start) {
    return std::chrono::duration<double, Unit>(Clock::now() - start).count();
}

inline double secondsSince(Clock::time_point start) { return timeSince(start); }
inline double millisecondsSince(Clock::time_point start) { return timeSince<std::milli>(start); }

struct Timing {
    double best = 0;
    double median = 0;
};

// The best and the median of `runs` runs, in the unit of timeSince; the median shows what a
// busy machine did to the best.
template <typename Unit = std::ratio<1>>
Timing timeRuns(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        run();
        times.push_back(timeSince<Unit>(start));
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

// A program in the folder of this benchmark, where the build puts them all; "" when the
// benchmark cannot tell where it is.
inline std::string programBesideThisOne(const std::string& name) {
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1) + name;
}

inline std::string toolBesideThisProgram() { return programBesideThisOne("dealwise-analyze"); }

}  // namespace dw::bench
