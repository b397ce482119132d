#pragma once
// The slow, obvious way to value a hold, to check the fast one against: deal every possible
// draw from the 47 unseen cards and classify each final hand with the game's own rules.
#include <vector>

#include "cards/hand_category.hpp"
#include "ev/hold_values.hpp"
#include "ev/parallel_for.hpp"

namespace dw::test {

namespace detail {

struct Draw {
    const std::vector<Card>& unseen;
    FiveValues values{};
    FiveSuits suits{};
    LineCounts counts{};

    // Fills places from..4 with unseen cards from index `next` on, in ascending order.
    void deal(int place, std::size_t next) {
        if (place == 5) {
            ++counts[static_cast<int>(payLineOf(classifyHand(values, suits)))];
            return;
        }
        for (std::size_t i = next; i + (4 - place) < unseen.size(); ++i) {
            values[place] = cardValue(unseen[i]);
            suits[place] = cardSuit(unseen[i]);
            deal(place + 1, i + 1);
        }
    }
};

}  // namespace detail

inline LineCounts bruteForceHold(const DealtCards& dealt, HeldSet held) {
    std::vector<Card> unseen;
    for (Card card = 1; card <= 52; ++card) {
        bool isDealt = false;
        for (const Card d : dealt) isDealt = isDealt || d == card;
        if (!isDealt) unseen.push_back(card);
    }
    detail::Draw kept{unseen};
    int place = 0;
    for (int i = 0; i < 5; ++i) {
        if ((held >> i & 1) == 0) continue;
        kept.values[place] = cardValue(dealt[i]);
        kept.suits[place] = cardSuit(dealt[i]);
        ++place;
    }
    if (place == 5) {
        kept.deal(5, 0);
        return kept.counts;
    }
    // One task per first card drawn, so the long draws of five use every core.
    const int firsts = static_cast<int>(unseen.size());
    std::vector<detail::Draw> parts(static_cast<std::size_t>(firsts), kept);
    parallelFor(0, firsts, [&](int first) {
        detail::Draw& part = parts[static_cast<std::size_t>(first)];
        if (first + (4 - place) >= firsts) return;
        part.values[place] = cardValue(unseen[first]);
        part.suits[place] = cardSuit(unseen[first]);
        part.deal(place + 1, static_cast<std::size_t>(first) + 1);
    });
    LineCounts counts{};
    for (const auto& part : parts) {
        for (int line = 0; line < payLineCount; ++line) counts[line] += part.counts[line];
    }
    return counts;
}

}  // namespace dw::test
