#pragma once
// Runs task(0) .. task(taskCount - 1) on a few threads that take the next task as they become
// free, so uneven tasks still keep every thread busy. Each task must write only its own data.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace dw {

// The cores this process may run on: under taskset or a container's CPU set that is fewer
// than the machine has, and more threads than cores would only queue behind each other.
inline int usableCores() {
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) return CPU_COUNT(&allowed);
#endif
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

// 0 means one thread per usable core.
inline int resolveThreadCount(int threads) { return threads > 0 ? threads : usableCores(); }

template <typename Task>
void parallelFor(int threads, int taskCount, const Task& task) {
    const int workers = std::min(resolveThreadCount(threads), std::max(taskCount, 1));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int t = next.fetch_add(1); t < taskCount; t = next.fetch_add(1)) task(t);
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(workers - 1));
    for (int i = 1; i < workers; ++i) pool.emplace_back(work);
    work();
    for (auto& thread : pool) thread.join();
}

}  // namespace dw
