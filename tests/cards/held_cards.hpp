#pragma once
// Every deal of the deck, and the cards a hold keeps described the way words about a hand
// speak of them: values counted, suits compared, the ace high or low as the words say. The
// tests that check what a chart's words claim read the hand and the hold through this, and
// never through the chart's own terms.
#include <algorithm>
#include <array>
#include <vector>

#include "cards/card.hpp"

namespace dw::test {

using Deal = std::array<Card, 5>;

// Calls each(deal) for all 2,598,960 deals, the cards in ascending order.
template <typename Each>
void forEveryDeal(Each each) {
    Deal deal{};
    for (Card a = 1; a <= 52; ++a) {
        for (Card b = a + 1; b <= 52; ++b) {
            for (Card c = b + 1; c <= 52; ++c) {
                for (Card d = c + 1; d <= 52; ++d) {
                    for (Card e = d + 1; e <= 52; ++e) {
                        deal = {a, b, c, d, e};
                        each(deal);
                    }
                }
            }
        }
    }
}

constexpr int ace = 1, ten = 10, jack = 11, queen = 12, king = 13;

constexpr bool isFace(int value) { return value >= jack; }
constexpr bool isHigh(int value) { return value == ace || value >= jack; }

// Some cards: the dealt hand, or the part of it a hold keeps.
struct Cards {
    std::vector<int> values;  // as dealt, the ace 1
    std::vector<int> suits;

    static Cards of(const Deal& deal, int heldSet = 31) {
        Cards cards;
        for (int i = 0; i < 5; ++i) {
            if ((heldSet >> i & 1) == 0) continue;
            cards.values.push_back(cardValue(deal[static_cast<std::size_t>(i)]));
            cards.suits.push_back(cardSuit(deal[static_cast<std::size_t>(i)]));
        }
        return cards;
    }

    std::size_t size() const { return values.size(); }
    int count(int value) const { return static_cast<int>(std::count(values.begin(), values.end(), value)); }
    bool has(int value) const { return count(value) > 0; }
    int countIf(bool (*test)(int)) const {
        return static_cast<int>(std::count_if(values.begin(), values.end(), test));
    }
    bool oneSuit() const {
        return std::all_of(suits.begin(), suits.end(), [this](int suit) { return suit == suits.front(); });
    }
    // Exactly these values, each once, in any order.
    bool are(std::vector<int> wanted) const {
        std::vector<int> mine = values;
        std::sort(mine.begin(), mine.end());
        std::sort(wanted.begin(), wanted.end());
        return mine == wanted;
    }
    bool allDifferent() const {
        std::vector<int> mine = values;
        std::sort(mine.begin(), mine.end());
        return std::adjacent_find(mine.begin(), mine.end()) == mine.end();
    }
    // The values with the ace low (1) or high (14), lowest first.
    std::vector<int> sorted(bool aceHigh) const {
        std::vector<int> mine = values;
        for (int& value : mine) {
            if (aceHigh && value == ace) value = 14;
        }
        std::sort(mine.begin(), mine.end());
        return mine;
    }
    // Highest minus lowest, the ace low; or the ace high when that is less.
    int spread() const {
        const std::vector<int> low = sorted(false), high = sorted(true);
        return std::min(low.back() - low.front(), high.back() - high.front());
    }
    // Different values in a row, the ace low.
    bool inARow() const {
        const std::vector<int> low = sorted(false);
        return allDifferent() && low.back() - low.front() == static_cast<int>(size()) - 1;
    }
};

}  // namespace dw::test
