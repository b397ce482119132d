#include "coach/value_engine.hpp"

namespace dw {

namespace {
// A pass over the deck while the tables are being built takes a few cores, and is over in
// milliseconds.
constexpr int deckPassThreads = 4;
}  // namespace

ValueEngine::ValueEngine()
    : builder_([this] {
          tables_ = DrawTables::build();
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
