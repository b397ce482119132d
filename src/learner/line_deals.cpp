#include "learner/line_deals.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "ev/chart_hold.hpp"

namespace dw {

namespace {

constexpr int suitCount = 4;

using SuitRenaming = std::array<int, suitCount>;  // old suit - 1 -> new suit - 1

std::array<SuitRenaming, 24> everySuitRenaming() {
    std::array<SuitRenaming, 24> all{};
    SuitRenaming renaming{0, 1, 2, 3};
    for (SuitRenaming& each : all) {
        each = renaming;
        std::next_permutation(renaming.begin(), renaming.end());
    }
    return all;
}

// floor(r * n) for a uniform r in [0, 1), kept inside 0..n-1 whatever the source returns.
std::int64_t below(std::int64_t n, double r) {
    const auto pick = static_cast<std::int64_t>(std::floor(r * static_cast<double>(n)));
    return std::clamp<std::int64_t>(pick, 0, n - 1);
}

}  // namespace

LineDeals LineDeals::build() {
    LineDeals deals;
    for (const DealClass& deal : suitDistinctDeals()) {
        Line& line = deals.lines_[static_cast<std::size_t>(chartLineOfRow(chartHold(deal.cards).row))];
        line.cumulative.push_back((line.cumulative.empty() ? 0 : line.cumulative.back()) + deal.weight);
        line.classes.push_back(deal);
    }
    return deals;
}

std::int64_t LineDeals::dealsOf(int line) const {
    const Line& each = lines_.at(static_cast<std::size_t>(line));
    return each.cumulative.empty() ? 0 : each.cumulative.back();
}

const std::vector<DealClass>& LineDeals::classesOf(int line) const {
    return lines_.at(static_cast<std::size_t>(line)).classes;
}

DealtCards LineDeals::draw(int line, const RandomSource& random) const {
    static const std::array<SuitRenaming, 24> renamings = everySuitRenaming();
    const Line& each = lines_.at(static_cast<std::size_t>(line));
    if (each.classes.empty()) throw std::invalid_argument("no deal is decided by chart line " + std::to_string(line));
    const std::int64_t target = below(dealsOf(line), random());
    const auto found = std::upper_bound(each.cumulative.begin(), each.cumulative.end(), target);
    const DealClass& deal = each.classes[static_cast<std::size_t>(found - each.cumulative.begin())];

    const SuitRenaming& renaming = renamings[static_cast<std::size_t>(below(24, random()))];
    DealtCards cards{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card card = deal.cards[i];
        cards[i] = makeCard(renaming[static_cast<std::size_t>(cardSuit(card) - 1)] + 1, cardValue(card));
    }
    // Fisher and Yates: each of the 120 orders as likely.
    for (std::size_t i = cards.size() - 1; i > 0; --i) {
        std::swap(cards[i], cards[static_cast<std::size_t>(below(static_cast<std::int64_t>(i) + 1, random()))]);
    }
    return cards;
}

}  // namespace dw
