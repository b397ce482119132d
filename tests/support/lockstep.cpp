#include "support/lockstep.hpp"

#include <thread>

namespace dw::test {

namespace {

// Long enough to cover what a game does between two key reads, short enough not to hold a
// core while the partner draws a whole screen or values a hand without the tables.
constexpr int spinsBeforeSleeping = 4000;

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

}  // namespace

void Lockstep::meet() {
    std::uint32_t state = state_.load(std::memory_order_acquire);
    for (;;) {
        if ((state & left) != 0) {
            step_();
            return;
        }
        if ((state & waiting) != 0) {
            // Only this thread changes the state while the other waits.
            step_();
            state_.store((state & ~waiting) + nextMeeting, std::memory_order_release);
            state_.notify_one();
            return;
        }
        if (state_.compare_exchange_weak(state, state | waiting, std::memory_order_acq_rel,
                                         std::memory_order_acquire)) {
            waitPast(state | waiting);
            return;
        }
    }
}

void Lockstep::leave() {
    std::uint32_t state = state_.load(std::memory_order_acquire);
    for (;;) {
        if ((state & left) != 0) return;
        if ((state & waiting) != 0) {
            step_();
            state_.store(((state & ~waiting) + nextMeeting) | left, std::memory_order_release);
            state_.notify_one();
            return;
        }
        if (state_.compare_exchange_weak(state, state | left, std::memory_order_acq_rel,
                                         std::memory_order_acquire)) {
            return;
        }
    }
}

void Lockstep::waitPast(std::uint32_t state) const {
    for (int i = 0; i < spinsBeforeSleeping; ++i) {
        if (state_.load(std::memory_order_acquire) != state) return;
        relax();
    }
    while (state_.load(std::memory_order_acquire) == state) state_.wait(state, std::memory_order_acquire);
}

}  // namespace dw::test
