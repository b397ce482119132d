#include "advisor/hold_kind.hpp"

#include <algorithm>
#include <bit>

namespace dw {

namespace {

constexpr std::uint16_t royalRanks = rankBit(10) | rankBit(11) | rankBit(12) | rankBit(13) | rankBit(14);

// The runs a single rank fits in, bit L - 1 for the run from L up.
constexpr std::array<std::uint16_t, 15> makeRankWindows() {
    std::array<std::uint16_t, 15> windows{};
    for (int rank = 2; rank <= 14; ++rank) {
        for (int low = 1; low <= 10; ++low) {
            const bool fits = rank == 14 ? (low == 1 || low == 10) : (rank >= low && rank <= low + 4);
            if (fits) windows[rank] |= static_cast<std::uint16_t>(1u << (low - 1));
        }
    }
    return windows;
}
constexpr std::array<std::uint16_t, 15> rankWindows = makeRankWindows();

// How many bits a set of up to 15 bits holds. A table, because without a popcount instruction
// in the target the library call costs more than the rest of a hold's kind.
constexpr std::array<std::uint8_t, 1 << 15> makeBitCounts() {
    std::array<std::uint8_t, 1 << 15> counts{};
    for (std::size_t bits = 1; bits < counts.size(); ++bits) counts[bits] = static_cast<std::uint8_t>(counts[bits >> 1] + (bits & 1));
    return counts;
}
constexpr std::array<std::uint8_t, 1 << 15> bitCount = makeBitCounts();

std::uint8_t capped(int count) { return static_cast<std::uint8_t>(std::min(count, 2)); }

// A hold with a rank held more than once, from its count of each rank.
HoldKind madeOfRepeats(const KindRules& rules, const std::array<int, 15>& perRank, int count) {
    HoldKind kind;
    kind.held = static_cast<std::uint8_t>(count);
    int quads = 0, trips = 0;
    std::array<int, 2> pairs{};
    int pairCount = 0;
    int single = 0;
    for (int rank = 14; rank >= 2; --rank) {
        switch (perRank[static_cast<std::size_t>(rank)]) {
            case 4: quads = rank; break;
            case 3: trips = rank; break;
            case 2: pairs[pairCount++] = rank; break;
            case 1: single = rank; break;
            default: break;
        }
    }
    const auto group = [&](int rank) { return static_cast<std::uint8_t>(rules.groupOfRank[rank]); };
    const auto bonusKicker = [&](int made, int kicker) {
        return kicker != 0 && (rules.bonusKickers[rules.groupOfRank[made]] & rankBit(kicker)) != 0;
    };
    if (quads != 0) {
        kind.family = count == 4 ? KindFamily::Quads : KindFamily::QuadsKicker;
        kind.group = group(quads);
        kind.group2 = bonusKicker(quads, single) ? 1 : 0;
        return kind;
    }
    if (trips != 0 && pairCount == 1) {
        kind.family = KindFamily::FullHouse;
        kind.group = group(trips);
        return kind;
    }
    if (trips != 0) {
        if (count == 3) {
            kind.family = KindFamily::Trips;
        } else if (count == 4 && bonusKicker(trips, single)) {
            kind.family = KindFamily::TripsKicker;
        } else {
            return HoldKind{KindFamily::Other, kind.held};
        }
        kind.group = group(trips);
        return kind;
    }
    if (pairCount == 2) {
        if (count != 4) return HoldKind{KindFamily::Other, kind.held};
        kind.family = KindFamily::TwoPair;
        kind.group = group(pairs[0]);
        kind.group2 = group(pairs[1]);
        return kind;
    }
    if (count == 2) {
        kind.family = KindFamily::Pair;
    } else if (count == 3 && bonusKicker(pairs[0], single)) {
        kind.family = KindFamily::PairKicker;
    } else {
        return HoldKind{KindFamily::Other, kind.held};
    }
    kind.group = group(pairs[0]);
    return kind;
}

}  // namespace

KindRules jacksOrBetterRules() {
    std::array<int, 15> pairPay{};
    std::array<std::array<int, 15>, 15> quadPay{};
    for (int rank = 2; rank <= 14; ++rank) {
        pairPay[rank] = rank >= 11 ? 1 : 0;
        for (int kicker = 2; kicker <= 14; ++kicker) quadPay[rank][kicker] = 25;
    }
    return kindRulesFromPays(pairPay, quadPay);
}

KindRules kindRulesFromPays(const std::array<int, 15>& pairPay, const std::array<std::array<int, 15>, 15>& quadPay) {
    KindRules rules;
    rules.lowestHighRank = 15;
    for (int rank = 14; rank >= 2; --rank) {
        if (pairPay[rank] > 0) rules.lowestHighRank = rank;
    }
    // What four of a rank pays at least, and the kickers that make it pay more.
    struct Pays {
        int pair = 0;
        int quads = 0;
        std::uint16_t kickers = 0;
    };
    std::array<Pays, 15> pays{};
    for (int rank = 2; rank <= 14; ++rank) {
        int least = -1;
        for (int kicker = 2; kicker <= 14; ++kicker) {
            if (kicker != rank && (least < 0 || quadPay[rank][kicker] < least)) least = quadPay[rank][kicker];
        }
        pays[rank].pair = pairPay[rank];
        pays[rank].quads = least;
        for (int kicker = 2; kicker <= 14; ++kicker) {
            if (kicker != rank && quadPay[rank][kicker] > least) pays[rank].kickers |= rankBit(kicker);
        }
    }
    // Two ranks pay alike when their pairs and fours pay the same and their bonus kickers are
    // the same apart from the ranks themselves (four 2s with a 3, four 3s with a 2).
    const auto alike = [&](int a, int b) {
        const std::uint16_t both = rankBit(a) | rankBit(b);
        return pays[a].pair == pays[b].pair && pays[a].quads == pays[b].quads &&
               (pays[a].kickers | both) == (pays[b].kickers | both) && (pays[a].kickers == 0) == (pays[b].kickers == 0);
    };
    for (int rank = 14; rank >= 2; --rank) {
        int group = -1;
        for (int other = 14; other > rank; --other) {
            if (alike(rank, other)) {
                group = rules.groupOfRank[other];
                break;
            }
        }
        if (group < 0) group = rules.groupCount++;
        rules.groupOfRank[rank] = group;
        rules.groupRanks[group] |= rankBit(rank);
        rules.bonusKickers[group] |= pays[rank].kickers;
    }
    return rules;
}

std::uint64_t kindKey(const HoldKind& kind) {
    std::uint64_t key = static_cast<std::uint64_t>(kind.family);
    key = key << 3 | kind.held;
    key = key << 15 | kind.ranks;
    key = key << 4 | kind.group;
    key = key << 4 | kind.group2;
    key = key << 3 | kind.highs;
    key = key << 3 | kind.windows;
    key = key << 1 | kind.aceLow;
    key = key << 2 | kind.flushPenalty;
    key = key << 2 | kind.straightPenalty;
    return key;
}

HoldKind kindOfKey(std::uint64_t key) {
    HoldKind kind;
    const auto take = [&key](int bits) {
        const auto field = static_cast<unsigned>(key & ((std::uint64_t{1} << bits) - 1));
        key >>= bits;
        return field;
    };
    kind.straightPenalty = static_cast<std::uint8_t>(take(2));
    kind.flushPenalty = static_cast<std::uint8_t>(take(2));
    kind.aceLow = static_cast<std::uint8_t>(take(1));
    kind.windows = static_cast<std::uint8_t>(take(3));
    kind.highs = static_cast<std::uint8_t>(take(3));
    kind.group2 = static_cast<std::uint8_t>(take(4));
    kind.group = static_cast<std::uint8_t>(take(4));
    kind.ranks = static_cast<std::uint16_t>(take(15));
    kind.held = static_cast<std::uint8_t>(take(3));
    kind.family = static_cast<KindFamily>(key);
    return kind;
}

std::uint16_t runWindows(std::uint16_t rankBits) {
    std::uint16_t windows = 0x3FF;
    for (unsigned bits = rankBits; bits != 0; bits &= bits - 1) windows &= rankWindows[std::countr_zero(bits)];
    return windows;
}

HandHolds::HandHolds(const KindRules& rules, const std::array<Card, 5>& cards) : rules_(rules) {
    std::array<std::uint16_t, 5> rankBits{}, runsOf{};
    std::array<std::uint8_t, 5> suitBit{}, high{};
    for (std::size_t i = 0; i < 5; ++i) {
        const int rank = rankOf(cards[i]);
        const int suit = cardSuit(cards[i]) - 1;
        rank_[i] = rank;
        rankBits[i] = rankBit(rank);
        runsOf[i] = rankWindows[static_cast<std::size_t>(rank)];
        suitBit[i] = static_cast<std::uint8_t>(1u << suit);
        high[i] = rules.isHigh(rank) ? 1 : 0;
        cardsOfSuit_[static_cast<std::size_t>(suit)] |= static_cast<std::uint8_t>(1u << i);
    }
    // The places from the highest rank down, for the heights.
    for (std::size_t i = 0; i < 5; ++i) {
        std::size_t at = i;
        for (; at > 0 && rank_[byRank_[at - 1]] < rank_[i]; --at) byRank_[at] = byRank_[at - 1];
        byRank_[at] = static_cast<std::uint8_t>(i);
    }
    ranks_[0] = 0;
    runs_[0] = 0x3FF;
    suits_[0] = 0;
    count_[0] = 0;
    highs_[0] = 0;
    for (std::size_t h = 1; h < 32; ++h) {
        const auto card = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(h)));
        const std::size_t rest = h & (h - 1);
        ranks_[h] = ranks_[rest] | rankBits[card];
        runs_[h] = runs_[rest] & runsOf[card];
        suits_[h] = suits_[rest] | suitBit[card];
        count_[h] = static_cast<std::uint8_t>(count_[rest] + 1);
        highs_[h] = static_cast<std::uint8_t>(highs_[rest] + high[card]);
    }
}

std::uint32_t HandHolds::height(int held) const {
    // The held ranks highest first, each in four bits; the places not held 0.
    std::uint32_t height = 0;
    int shift = 16;
    for (const std::uint8_t place : byRank_) {
        if ((held >> place & 1) == 0) continue;
        height |= static_cast<std::uint32_t>(rank_[place]) << shift;
        shift -= 4;
    }
    // Of two holds of the same ranks, the one with fewer thrown-away cards of its suits.
    int thrownOfSuit = 0;
    for (const std::uint8_t suit : cardsOfSuit_) {
        thrownOfSuit += bitCount[static_cast<std::size_t>(suit & held)] * bitCount[static_cast<std::size_t>(suit & ~held & 31)];
    }
    return height << 5 | static_cast<std::uint32_t>(31 - thrownOfSuit);
}

KindFamily HandHolds::roughFamily(int held) const {
    using enum KindFamily;
    const auto h = static_cast<std::size_t>(held);
    const int n = count_[h];
    if (n == 0) return DrawFive;
    const int repeats = n - bitCount[ranks_[h]];
    if (repeats > 0) {
        // Cards held beyond one of each rank: a pair has one, three of a kind two, four three.
        switch (n) {
            case 2: return Pair;
            case 3: return repeats == 2 ? Trips : PairKicker;
            case 4: return repeats == 3 ? Quads : repeats == 2 ? TwoPair : Other;
            default: return repeats == 3 ? FullHouse : Other;
        }
    }
    const bool suited = bitCount[suits_[h]] == 1;
    const bool run = runs_[h] != 0;
    if (n == 5) {
        if (suited) return ranks_[h] == royalRanks ? RoyalFlush : run ? StraightFlush : Flush;
        return run ? Straight : Other;
    }
    if (n == 1) return highs_[h] == 1 ? Single : Other;
    if (suited) {
        if ((ranks_[h] & ~royalRanks) == 0) return RoyalDraw;
        if (n >= 3) return run ? StraightFlushDraw : FlushDraw;
        return Other;
    }
    if (n == 4 && run) return StraightDraw;
    return highs_[h] == n ? HighCards : Other;
}

HoldKind HandHolds::kindOf(int held) const {
    using enum KindFamily;
    const auto h = static_cast<std::size_t>(held);
    const KindFamily family = roughFamily(held);
    if (bitCount[ranks_[h]] < count_[h]) return repeatedRanks(held);
    HoldKind kind;
    kind.family = family;
    kind.held = count_[h];
    switch (family) {
        case Single:
        case HighCards:
        case RoyalDraw:
        case StraightFlushDraw:
        case FlushDraw:
        case StraightDraw:
            break;
        default:
            return kind;  // drawing five, a pat hand, or what no line names
    }
    kind.highs = highs_[h];
    if (family == Single || family == HighCards || family == RoyalDraw) kind.ranks = ranks_[h];
    if (family == StraightFlushDraw || family == StraightDraw) {
        kind.windows = bitCount[runs_[h]];
        kind.aceLow = (ranks_[h] & rankBit(14)) != 0 && (runs_[h] & 1) != 0 ? 1 : 0;
    }
    if (bitCount[suits_[h]] == 1) {
        // Thrown-away cards of the suit every held card has.
        const auto suit = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(suits_[h])));
        kind.flushPenalty = capped(bitCount[static_cast<std::size_t>(cardsOfSuit_[suit] & ~held & 31)]);
    }
    if (family != FlushDraw && family != StraightDraw) {
        // Thrown-away cards of a rank not held that would still run with the held cards.
        int penalties = 0;
        for (int i = 0; i < 5; ++i) {
            const int rank = rank_[static_cast<std::size_t>(i)];
            if ((held >> i & 1) == 0 && (ranks_[h] & rankBit(rank)) == 0 &&
                (runs_[h] & rankWindows[static_cast<std::size_t>(rank)]) != 0) {
                ++penalties;
            }
        }
        kind.straightPenalty = capped(penalties);
    }
    return kind;
}

HoldKind HandHolds::repeatedRanks(int held) const {
    std::array<int, 15> perRank{};
    for (int i = 0; i < 5; ++i) {
        if ((held >> i & 1) != 0) ++perRank[static_cast<std::size_t>(rank_[static_cast<std::size_t>(i)])];
    }
    return madeOfRepeats(rules_, perRank, count_[static_cast<std::size_t>(held)]);
}

HoldKind classifyHold(const KindRules& rules, const std::array<Card, 5>& cards, int held) {
    return HandHolds(rules, cards).kindOf(held);
}

}  // namespace dw
