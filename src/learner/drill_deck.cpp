#include "learner/drill_deck.hpp"

#include <chrono>

namespace dw {

namespace {
constexpr auto tablesPoll = std::chrono::milliseconds(5);
}  // namespace

DrillDeck::DrillDeck(const ValueEngine& engine, Teaching teaching)
    : engine_(engine), teaching_(teaching), builder_([this] { build(); }) {}

DrillDeck::~DrillDeck() { waitUntilReady(); }

void DrillDeck::waitUntilReady() {
    if (builder_.joinable()) builder_.join();
}

void DrillDeck::build() {
    deals_ = LineDeals::build();
    // The values of every class come from the tables; without them each would take a pass
    // over the deck, and that for all 134,459 classes is minutes, not a quarter of a second.
    while (!engine_.tablesReady()) std::this_thread::sleep_for(tablesPoll);
    difficulties_ = lineDifficulties(*deals_, [this](const DealtCards& cards) { return engine_.count(cards); });
    generalLines_ = generalDrillLines(difficulties_, teaching_);
    ready_.store(true, std::memory_order_release);
}

}  // namespace dw
