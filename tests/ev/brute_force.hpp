#pragma once
// The slow, obvious way to value a hold, to check the fast one against: deal every possible
// draw from the unseen cards and classify each final hand, with the game's own rules on the
// trainer's machine and with the plain rules of plain_rules.hpp on any machine.
#include <vector>

#include "cards/hand_category.hpp"
#include "cards/machine.hpp"
#include "ev/hold_values.hpp"
#include "ev/parallel_for.hpp"
#include "ev/plain_rules.hpp"

namespace dw::test {

namespace detail {

struct Draw {
    const Machine* machine = nullptr;  // null: the game's own classification
    const std::vector<Card>& unseen;
    std::array<Card, 5> cards{};
    LineCounts counts{};

    int lineOf() const {
        if (machine != nullptr) return plainLine(*machine, cards.data());
        FiveValues values{};
        FiveSuits suits{};
        for (int i = 0; i < 5; ++i) {
            values[i] = cardValue(cards[i]);
            suits[i] = cardSuit(cards[i]);
        }
        return static_cast<int>(payLineOf(classifyHand(values, suits)));
    }

    // Fills places from..4 with unseen cards from index `next` on, in ascending order.
    void deal(int place, std::size_t next) {
        if (place == 5) {
            ++counts[static_cast<std::size_t>(lineOf())];
            return;
        }
        for (std::size_t i = next; i + (4 - place) < unseen.size(); ++i) {
            cards[place] = unseen[i];
            deal(place + 1, i + 1);
        }
    }
};

inline LineCounts dealEveryDraw(const Machine* machine, int cardsInDeck, const DealtCards& dealt, HeldSet held) {
    std::vector<Card> unseen;
    for (Card card = 1; card <= cardsInDeck; ++card) {
        bool isDealt = false;
        for (const Card d : dealt) isDealt = isDealt || d == card;
        if (!isDealt) unseen.push_back(card);
    }
    Draw kept{machine, unseen};
    int place = 0;
    for (int i = 0; i < 5; ++i) {
        if ((held >> i & 1) != 0) kept.cards[place++] = dealt[i];
    }
    if (place == 5) {
        kept.deal(5, 0);
        return kept.counts;
    }
    // One task per first card drawn, so the long draws of five use every core.
    const int firsts = static_cast<int>(unseen.size());
    std::vector<Draw> parts(static_cast<std::size_t>(firsts), kept);
    parallelFor(0, firsts, [&](int first) {
        Draw& part = parts[static_cast<std::size_t>(first)];
        if (first + (4 - place) >= firsts) return;
        part.cards[place] = unseen[first];
        part.deal(place + 1, static_cast<std::size_t>(first) + 1);
    });
    LineCounts counts{};
    for (const auto& part : parts) {
        for (int line = 0; line < maxPayLines; ++line) counts[line] += part.counts[line];
    }
    return counts;
}

}  // namespace detail

// The trainer's machine, by the game's own classification.
inline LineCounts bruteForceHold(const DealtCards& dealt, HeldSet held) {
    return detail::dealEveryDraw(nullptr, deckSize, dealt, held);
}

// Any named machine, by its plain rules.
inline LineCounts bruteForceHold(const Machine& machine, const DealtCards& dealt, HeldSet held) {
    return detail::dealEveryDraw(&machine, machine.deckSize(), dealt, held);
}

}  // namespace dw::test
