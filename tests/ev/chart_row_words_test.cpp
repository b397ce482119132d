// The analyzer's names of the rows that speak of the highest cards, checked over every deal
// each row decides: the ace sorts low in the chart's places, so "highest" without it said the
// wrong thing of every hand that has an ace beside the cards kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "cards/held_cards.hpp"
#include "ev/chart_hold.hpp"
#include "ev/chart_rows.hpp"
#include "ev/report_text.hpp"

namespace dw::test {
namespace {

// The values of the hand other than an ace, highest first.
std::vector<int> highestOtherThanAnAce(const Cards& hand) {
    std::vector<int> values;
    for (const int value : hand.values) {
        if (value != ace) values.push_back(value);
    }
    std::sort(values.rbegin(), values.rend());
    return values;
}

// The held values are the hand's n-th and m-th highest other than an ace (1 the highest).
bool heldArePlaces(const Cards& hand, const Cards& held, std::size_t n, std::size_t m) {
    const std::vector<int> order = highestOtherThanAnAce(hand);
    return held.size() == 2 && order.size() >= m && held.are({order[n - 1], order[m - 1]});
}

struct Named {
    int row;
    const char* name;
    std::function<bool(const Cards& hand, const Cards& held)> claim;
};

const Named rows[] = {
    {52, "2 suited face cards, the top two, ace aside",
     [](const Cards& hand, const Cards& held) {
         return held.oneSuit() && held.countIf(isFace) == 2 && heldArePlaces(hand, held, 1, 2);
     }},
    {53, "2 suited face cards, 2nd and 3rd, ace aside",
     [](const Cards& hand, const Cards& held) {
         return held.oneSuit() && held.countIf(isFace) == 2 && heldArePlaces(hand, held, 2, 3);
     }},
    {54, "2 suited face cards, 1st and 3rd, ace aside",
     [](const Cards& hand, const Cards& held) {
         return held.oneSuit() && held.countIf(isFace) == 2 && heldArePlaces(hand, held, 1, 3);
     }},
    {56, "A suited with the highest other card",
     [](const Cards& hand, const Cards& held) {
         return held.size() == 2 && held.oneSuit() && held.has(ace) &&
                held.has(highestOtherThanAnAce(hand).at(0));
     }},
    {57, "A suited with the 2nd highest other card",
     [](const Cards& hand, const Cards& held) {
         return held.size() == 2 && held.oneSuit() && held.has(ace) &&
                held.has(highestOtherThanAnAce(hand).at(1));
     }},
    {65, "J T suited, no Q or K",
     [](const Cards& hand, const Cards& held) {
         return held.are({ten, jack}) && held.oneSuit() && !hand.has(queen) && !hand.has(king);
     }},
    {66, "J T suited, with one Q or K",
     [](const Cards& hand, const Cards& held) {
         return held.are({ten, jack}) && held.oneSuit() && hand.count(queen) + hand.count(king) == 1;
     }},
    {69, "Q T suited, no K or J",
     [](const Cards& hand, const Cards& held) {
         return held.are({ten, queen}) && held.oneSuit() && !hand.has(king) && !hand.has(jack);
     }},
};

TEST(ChartRowWords, TheRowsOfTheHighestCardsSayWhatEveryDealTheyDecideHolds) {
    std::map<int, std::int64_t> deals, wrong, withAnAce;
    std::map<int, std::string> firstWrong;
    forEveryDeal([&](const Deal& deal) {
        const ChartHold chart = chartHold(deal);
        for (const Named& named : rows) {
            if (named.row != chart.row) continue;
            const Cards hand = Cards::of(deal);
            ++deals[named.row];
            if (hand.has(ace)) ++withAnAce[named.row];
            if (named.claim(hand, Cards::of(deal, chart.held))) continue;
            if (wrong[named.row]++ == 0) firstWrong[named.row] = cardsText(deal);
        }
    });
    for (const Named& named : rows) {
        SCOPED_TRACE("row " + std::to_string(named.row));
        EXPECT_EQ(chartRowName(named.row), named.name);
        EXPECT_GT(deals[named.row], 0);
        EXPECT_EQ(wrong[named.row], 0) << "for example " << firstWrong[named.row];
    }
    // The faults these names mend: the rows take hands with an ace beside what they keep.
    for (const int row : {52, 65, 69}) EXPECT_GT(withAnAce[row], 0) << row;
}

}  // namespace
}  // namespace dw::test
