#pragma once
// The exact values of a dealt hand's 32 holds, for the coach. The tables that make a hand's
// values a matter of a microsecond are built on a thread of their own from the moment the
// engine exists, so that however long they take (a few milliseconds, more in a debugging
// build) they are never on the path of a hand; a hand valued before they are ready takes one
// pass over the deck instead, which gives the same counts.
#include <atomic>
#include <optional>
#include <thread>

#include "ev/draw_tables.hpp"
#include "ev/hold_values.hpp"

namespace dw {

class ValueEngine {
public:
    ValueEngine();
    ~ValueEngine();
    ValueEngine(const ValueEngine&) = delete;
    ValueEngine& operator=(const ValueEngine&) = delete;

    // Safe to call from the game's thread while the tables are still being built.
    HoldCounts count(const DealtCards& cards) const;
    bool tablesReady() const { return ready_.load(std::memory_order_acquire); }
    // Blocks until the tables are built: for benchmarks that time the fast path.
    void waitForTables();

private:
    std::optional<DrawTables> tables_;
    std::atomic<bool> ready_{false};
    std::thread builder_;
};

}  // namespace dw
