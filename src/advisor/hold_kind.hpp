#pragma once
// What kind of hold a set of held cards is, in the terms a player sees at a glance: a made
// hand, n to a royal flush, n to a straight flush by its gaps and high cards, n to a flush,
// n to a straight, a pair by its rank group, high cards suited or not, each with the cards
// thrown away that spoil it (the penalty cards). A generated chart is a list of conditions
// on these kinds.
#include <array>
#include <cstdint>

#include "cards/card.hpp"

namespace dw {

// Ranks 2..14: the ace is 14 here, and plays low only in a run from the ace to the five.
constexpr int rankOfValue(int value) { return value == 1 ? 14 : value; }
constexpr int rankOf(Card card) { return rankOfValue(cardValue(card)); }
constexpr std::uint16_t rankBit(int rank) { return static_cast<std::uint16_t>(1u << rank); }

inline constexpr int maxRankGroups = 6;

// What a machine's pay table makes of the ranks, as far as the kinds of hold tell them apart:
// which ranks make a paying pair (the high cards), and the rank groups that it pays apart in
// pairs, three and four of a kind, with the kickers that raise four of a kind.
struct KindRules {
    int lowestHighRank = 11;                 // the lowest rank whose pair pays: jacks or better
    std::array<int, 15> groupOfRank{};       // rank 2..14 -> its group
    int groupCount = 0;
    std::array<std::uint16_t, maxRankGroups> groupRanks{};    // the ranks of each group, as rank bits
    std::array<std::uint16_t, maxRankGroups> bonusKickers{};  // kickers that raise four of the group

    bool isHigh(int rank) const { return rank >= lowestHighRank; }
    bool operator==(const KindRules&) const = default;
};

// Jacks or better: the pairs of jacks to aces pay alike, the others nothing, and no four of a
// kind pays by its rank or kicker.
KindRules jacksOrBetterRules();

// Rank groups from what each rank pays: pairPay[rank] for a pair with three odd cards,
// quadPay[rank][kicker] for four of the rank beside one kicker. Ranks that pay alike share a
// group; the groups are numbered from the highest rank down.
KindRules kindRulesFromPays(const std::array<int, 15>& pairPay, const std::array<std::array<int, 15>, 15>& quadPay);

enum class KindFamily : std::uint8_t {
    DrawFive,       // nothing held
    Single,         // one high card
    HighCards,      // two or three high cards of more than one suit
    RoyalDraw,      // two to four cards of one suit, ten to ace
    StraightFlushDraw,
    FlushDraw,
    StraightDraw,   // four cards of more than one suit within one run of five
    Pair,
    PairKicker,     // a pair and a kicker that raises four of a kind
    TwoPair,
    Trips,
    TripsKicker,    // three of a kind and a kicker that raises four of a kind
    FullHouse,
    Quads,
    QuadsKicker,    // four of a kind and its kicker
    Straight,
    Flush,
    StraightFlush,
    RoyalFlush,
    Other,          // anything no line names (three odd low cards, a pair and two kickers, ...)
};
inline constexpr int kindFamilyCount = static_cast<int>(KindFamily::Other) + 1;

// The kind of one hold. The fields a family does not use stay 0, so two holds of a kind
// compare equal field for field.
struct HoldKind {
    KindFamily family = KindFamily::Other;
    std::uint8_t held = 0;             // cards held
    std::uint16_t ranks = 0;           // Single, HighCards, RoyalDraw: the held ranks as rank bits
    std::uint8_t group = 0;            // Pair, Trips, Quads, FullHouse, the kicker families: rank group;
                                       // TwoPair: the group of the higher-ranked pair
    std::uint8_t group2 = 0;           // TwoPair: the group of the other pair
    std::uint8_t highs = 0;            // high cards held
    std::uint8_t windows = 0;          // draws: the runs of five that hold every held card, 1..5
    std::uint8_t aceLow = 0;           // draws: 1 when an ace is held as the lowest card of a run
    std::uint8_t flushPenalty = 0;     // one suit held: thrown-away cards of that suit, at most 2
    std::uint8_t straightPenalty = 0;  // draws: thrown-away cards that could run with the held ones, at most 2

    bool operator==(const HoldKind&) const = default;
};

// A key that orders and hashes kinds; equal kinds, equal keys.
std::uint64_t kindKey(const HoldKind& kind);
HoldKind kindOfKey(std::uint64_t key);

// What the kinds of a hand's 32 holds are worked out from, once for the hand: each subset of
// the cards built from the one without its lowest card. held: bit i set when cards[i] is
// held.
class HandHolds {
public:
    HandHolds(const KindRules& rules, const std::array<Card, 5>& cards);

    // The family alone, without the rest of the kind; for repeated ranks one family of their
    // shape: PairKicker for a pair and a kicker, TwoPair also for three of a kind and a kicker,
    // FullHouse also for four of a kind and a kicker, whatever their kicker.
    KindFamily roughFamily(int held) const;
    HoldKind kindOf(int held) const;
    int heldCount(int held) const { return count_[static_cast<std::size_t>(held)]; }
    // How a line picks among several holds it names in one hand: the highest cards first, the
    // held ranks compared from the highest down; of two holds of the same ranks, the one with
    // fewer thrown-away cards of its suits. A larger height is picked.
    std::uint32_t height(int held) const;

private:
    HoldKind repeatedRanks(int held) const;

    const KindRules& rules_;
    // Filled by the constructor alone: a hand's holds are counted millions of times a second,
    // and zeroing them first would cost a good part of that.
    std::array<int, 5> rank_;
    std::array<std::uint8_t, 5> byRank_;         // the places from the highest rank down
    std::array<std::uint8_t, 4> cardsOfSuit_{};  // a bit per position
    std::array<std::uint16_t, 32> ranks_, runs_;
    std::array<std::uint8_t, 32> suits_, count_, highs_;
};

// The kind of one hold of five different cards.
HoldKind classifyHold(const KindRules& rules, const std::array<Card, 5>& cards, int held);

// The runs of five a set of ranks fits in: bit L - 1 for the run from L up (L = 1, the ace
// low, to 10, ten to ace). 0 when no run holds them all.
std::uint16_t runWindows(std::uint16_t rankBits);

}  // namespace dw
