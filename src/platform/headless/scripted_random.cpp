#include "platform/headless/headless_pc.hpp"

namespace dw {

double ScriptedRandom::next() {
    ++drawn_;
    if (scripted_.empty()) return generator_.next();
    const double value = scripted_.front();
    scripted_.pop_front();
    return value;
}

void ScriptedRandom::reseed(double seed) {
    reseeds.push_back(seed);
    generator_.reseed(seed);
}

void ScriptedRandom::scriptCards(const std::vector<int>& cards, int deckSize) {
    for (int card : cards) script((card - 0.5) / deckSize);
}

}  // namespace dw
