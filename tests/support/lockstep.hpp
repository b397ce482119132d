#pragma once
// Two threads that meet again and again. At each meeting the second to arrive runs the step
// while the first waits, so the step sees both standing still. A thread that leaves holds
// the other up no more: the other's meetings from then on are with itself alone, and the
// step runs for each of them as before, so it can tell that its partner has gone.
//
// What std::barrier<> does for two, with arrive_and_drop for leaving; but the barrier of the
// standard library this builds with sends every waiter to sleep in the kernel, some 15 us a
// meeting, and a monkey run meets hundreds of thousands of times. Here the first to arrive
// spins for a while before it sleeps.
#include <atomic>
#include <cstdint>
#include <functional>

namespace dw::test {

class Lockstep {
public:
    explicit Lockstep(std::function<void()> step) : step_(std::move(step)) {}
    Lockstep(const Lockstep&) = delete;
    Lockstep& operator=(const Lockstep&) = delete;

    // Returns once the step of this meeting has run.
    void meet();
    // Once for each thread, when it goes no further. A partner waiting at a meeting is let go
    // after the step has run.
    void leave();

private:
    void waitPast(std::uint32_t state) const;

    // The meeting's number times 4, plus one while a thread waits there, plus two once a
    // thread has left.
    static constexpr std::uint32_t waiting = 1, left = 2, nextMeeting = 4;
    std::function<void()> step_;
    std::atomic<std::uint32_t> state_{0};
};

}  // namespace dw::test
