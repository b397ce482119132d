#include "coach/value_engine.hpp"

namespace dw {

namespace {
// One core for the tables, so the game keeps the others; a pass over the deck meanwhile
// takes a few, and is over in milliseconds.
constexpr int buildThreads = 1;
constexpr int deckPassThreads = 4;
}  // namespace

ValueEngine::ValueEngine()
    : builder_([this] {
          tables_ = DrawTables::build(buildThreads);
          ready_.store(true, std::memory_order_release);
      }) {}

ValueEngine::~ValueEngine() { waitForTables(); }

void ValueEngine::waitForTables() {
    if (builder_.joinable()) builder_.join();
}

HoldCounts ValueEngine::count(const DealtCards& cards) const {
    if (tablesReady()) return countHolds(*tables_, cards);
    return countHoldsByDeckPass(cards, deckPassThreads);
}

}  // namespace dw
