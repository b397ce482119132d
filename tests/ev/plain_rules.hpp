#pragma once
// The pay line of a final hand worked out the plain way, to check the machines' own
// classification against: the rules of each named machine written out from its published pay
// table, and every wild card tried as every value it could stand for, the best result kept.
// Nothing here comes from cards/machine.hpp or cards/final_hand.hpp but the line names,
// looked up at the end.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cards/machine.hpp"

namespace dw::test {

namespace plain {

// Poker hands from the lowest up, so that a larger one is better.
enum Rank { Nothing, OnePair, TwoPairs, Trips, Straight, Flush, FullHouse, Quads, StraightFlush, FiveAlike, Royal };

struct Made {
    Rank rank = Nothing;
    int value = 0;   // of the pair or the four of a kind, the ace as 14
    int kicker = 0;  // beside the four of a kind, the ace as 14
};

inline int aceHigh(int value) { return value == 1 ? 14 : value; }

// Five cards that may repeat (a wild card may stand for a card already there), values 1..13.
inline Made rankOf(const std::array<int, 5>& values, const std::array<int, 5>& suits) {
    std::array<int, 15> count{};  // by ace-high value
    for (const int value : values) ++count[static_cast<std::size_t>(aceHigh(value))];
    const bool flush = std::all_of(suits.begin(), suits.end(), [&](int suit) { return suit == suits[0]; });
    bool straight = false;
    bool royal = false;
    for (int low = 1; low <= 10; ++low) {  // low 1: the ace plays low, A 2 3 4 5
        bool run = true;
        for (int v = low; v < low + 5; ++v) run = run && count[static_cast<std::size_t>(v == 1 ? 14 : v)] == 1;
        straight = straight || run;
        royal = royal || (run && low == 10);
    }
    Made made;
    std::array<int, 6> valuesWithCount{};  // the highest value with each count
    for (int v = 2; v <= 14; ++v) valuesWithCount[static_cast<std::size_t>(count[static_cast<std::size_t>(v)])] = v;
    int pairs = 0;
    for (int v = 2; v <= 14; ++v) pairs += count[static_cast<std::size_t>(v)] == 2;
    if (valuesWithCount[5] != 0) return {FiveAlike, valuesWithCount[5]};
    if (straight && flush) return {royal ? Royal : StraightFlush};
    if (valuesWithCount[4] != 0) return {Quads, valuesWithCount[4], valuesWithCount[1]};
    if (valuesWithCount[3] != 0 && pairs == 1) return {FullHouse};
    if (flush) return {Flush};
    if (straight) return {Straight};
    if (valuesWithCount[3] != 0) return {Trips, valuesWithCount[3]};
    if (pairs == 2) return {TwoPairs};
    if (pairs == 1) return {OnePair, valuesWithCount[2]};
    return made;
}

inline bool better(const Made& x, const Made& y) {
    if (x.rank != y.rank) return x.rank > y.rank;
    return x.value > y.value;
}

// The best a hand makes: each wild card tried as every value. A wild card takes the suit the
// natural cards share, if they share one (a flush needs it, and nothing else asks about suits),
// else any; so only values need trying. wild: which of the five are wild.
inline Made bestMade(const std::array<int, 5>& values, const std::array<int, 5>& suits, const std::array<bool, 5>& wild) {
    int commonSuit = 0;
    bool oneSuit = true;
    for (int i = 0; i < 5; ++i) {
        if (wild[static_cast<std::size_t>(i)]) continue;
        if (commonSuit == 0) commonSuit = suits[static_cast<std::size_t>(i)];
        oneSuit = oneSuit && suits[static_cast<std::size_t>(i)] == commonSuit;
    }
    std::array<int, 5> tryValues = values;
    std::array<int, 5> trySuits = suits;
    for (int i = 0; i < 5; ++i) {
        if (wild[static_cast<std::size_t>(i)]) trySuits[static_cast<std::size_t>(i)] = oneSuit ? std::max(commonSuit, 1) : i + 1;
    }
    Made best;
    bool any = false;
    const auto tryFrom = [&](auto&& self, int i) -> void {
        if (i == 5) {
            const Made made = rankOf(tryValues, trySuits);
            if (!any || better(made, best)) best = made;
            any = true;
            return;
        }
        if (!wild[static_cast<std::size_t>(i)]) {
            self(self, i + 1);
            return;
        }
        for (int value = 1; value <= 13; ++value) {
            tryValues[static_cast<std::size_t>(i)] = value;
            self(self, i + 1);
        }
    };
    tryFrom(tryFrom, 0);
    return best;
}

// The names every family gives these hands; "" for the others.
inline std::string_view sharedName(Rank rank) {
    switch (rank) {
        case StraightFlush:
            return "straight flush";
        case FullHouse:
            return "full house";
        case Flush:
            return "flush";
        case Straight:
            return "straight";
        case Trips:
            return "three of a kind";
        default:
            return "";
    }
}

// The name of the line a made hand lands on, by each machine's published rules.
inline std::string_view lineName(std::string_view machine, const Made& made, int wilds) {
    const bool deuces = machine == "fpdw" || machine == "nsud";
    const bool joker = machine == "jp";
    const std::string_view shared = sharedName(made.rank);
    if (deuces || joker) {
        if (deuces && wilds == 4) return "four deuces";
        if (made.rank == Royal) return wilds == 0 ? "natural royal flush" : "wild royal flush";
        if (made.rank == FiveAlike) return "five of a kind";
        if (made.rank == Quads) return "four of a kind";
        if (!shared.empty()) return shared;
        if (joker && made.rank == TwoPairs) return "two pair";
        if (joker && made.rank == OnePair && made.value >= 13) return "kings or better";
        return joker ? "nothing (low pair included)" : "nothing";
    }
    const int q = made.value;
    const int k = made.kicker;
    if (made.rank == Royal) return "royal flush";
    if (made.rank == Quads) {
        if (machine == "bp85" || machine == "db107") return q == 14 ? "four aces" : q <= 4 ? "four 2-4" : "four 5-K";
        if (machine == "ddb96" || machine == "tdb97") {
            if (q == 14) return k >= 2 && k <= 4 ? "four aces with 2-4" : "four aces";
            if (q <= 4) return k <= 4 || k == 14 ? "four 2-4 with A-4" : "four 2-4";
            return "four 5-K";
        }
        if (machine == "af85") return q == 14 ? "four aces" : q >= 11 ? "four J-K" : "four 2-10";
        return "four of a kind";
    }
    if (!shared.empty()) return shared;
    if (made.rank == TwoPairs) return "two pair";
    if (made.rank == OnePair && q >= (machine == "tob65" ? 10 : 11)) return machine == "tob65" ? "tens or better" : "high pair";
    return "nothing (low pair included)";
}

}  // namespace plain

// The line of five different cards of the machine (Card numbers, the joker 53), the plain way.
inline int plainLine(const Machine& machine, const Card* five) {
    std::array<int, 5> values{};
    std::array<int, 5> suits{};
    std::array<bool, 5> wild{};
    int wilds = 0;
    for (int i = 0; i < 5; ++i) {
        const Card card = five[i];
        const bool joker = card == 53;
        const bool deuce = !joker && (machine.shortName == "fpdw" || machine.shortName == "nsud") && (card - 1) % 13 == 1;
        wild[static_cast<std::size_t>(i)] = joker || deuce;
        wilds += joker || deuce;
        values[static_cast<std::size_t>(i)] = joker ? 0 : (card - 1) % 13 + 1;
        suits[static_cast<std::size_t>(i)] = joker ? 0 : (card - 1) / 13 + 1;
    }
    const std::string_view name = plain::lineName(machine.shortName, plain::bestMade(values, suits, wild), wilds);
    for (int line = 0; line < machine.lineCount; ++line) {
        if (machine.lines[static_cast<std::size_t>(line)].name == name) return line;
    }
    throw std::logic_error("no line \"" + std::string(name) + "\" on " + std::string(machine.name));
}

}  // namespace dw::test
