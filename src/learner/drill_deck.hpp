#pragma once
// What the drill deals from: every deal sorted by its chart line, and the lines it drills
// for learners in general. Built on a thread of its own from the moment it exists (the lines
// in a few tens of milliseconds, the general lines once the value engine's tables are there,
// a quarter of a second later), so the game starts as fast as without it; until it is ready
// the drill deals at random.
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "coach/value_engine.hpp"
#include "learner/line_deals.hpp"
#include "learner/line_difficulty.hpp"

namespace dw {

class DrillDeck {
public:
    // The engine must outlive the deck. The general lines are those for what is taught.
    explicit DrillDeck(const ValueEngine& engine, Teaching teaching = Teaching::Chart);
    ~DrillDeck();
    DrillDeck(const DrillDeck&) = delete;
    DrillDeck& operator=(const DrillDeck&) = delete;

    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // Blocks until it is ready: for tests and benchmarks.
    void waitUntilReady();

    // Only once ready.
    const LineDeals& deals() const { return *deals_; }
    const LineDifficulties& difficulties() const { return difficulties_; }
    const std::vector<int>& generalLines() const { return generalLines_; }

private:
    void build();

    const ValueEngine& engine_;
    Teaching teaching_;
    std::optional<LineDeals> deals_;
    LineDifficulties difficulties_{};
    std::vector<int> generalLines_;
    std::atomic<bool> ready_{false};
    std::thread builder_;
};

}  // namespace dw
