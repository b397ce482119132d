#include "advisor/kind_words.hpp"

#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

namespace dw {

namespace {

constexpr std::uint16_t royalRanks = rankBit(10) | rankBit(11) | rankBit(12) | rankBit(13) | rankBit(14);
constexpr std::uint16_t allRanks = 0x7FFC;  // 2..14

std::string count(int n) {
    static const char* const words[] = {"no", "one", "two", "three", "four", "five"};
    return n >= 0 && n <= 5 ? words[n] : std::to_string(n);
}

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string article(int rank) { return rank == 14 || rank == 8 ? "an " : "a "; }

// "king, queen and jack", or with "or" for a choice.
std::string joined(const std::vector<std::string>& parts, const std::string& last) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " " + last + " " : ", ";
        text += parts[i];
    }
    return text;
}

std::vector<int> ranksDown(std::uint16_t bits) {
    std::vector<int> ranks;
    for (int rank = 14; rank >= 2; --rank) {
        if ((bits & rankBit(rank)) != 0) ranks.push_back(rank);
    }
    return ranks;
}

std::string rankNames(std::uint16_t bits, const std::string& last = "and") {
    std::vector<std::string> names;
    for (const int rank : ranksDown(bits)) names.push_back(rankName(rank));
    return joined(names, last);
}

std::string rankSymbols(std::uint16_t bits) {
    std::string text;
    for (const int rank : ranksDown(bits)) text += (text.empty() ? "" : " ") + rankSymbol(rank);
    return text;
}

// Ranks as plurals, runs of four or more as "fives to kings": "aces", "twos, threes or fours".
std::string rankSpan(std::uint16_t bits, int lowestHigh) {
    const std::vector<int> ranks = ranksDown(bits);
    if (ranks.empty()) return "";
    const int high = ranks.front(), low = ranks.back();
    const bool run = static_cast<int>(ranks.size()) == high - low + 1;
    if (run && high == 14 && low == lowestHigh && ranks.size() > 1) return rankPlural(low) + " or better";
    if (run && ranks.size() >= 4) return rankPlural(low) + " to " + rankPlural(high);
    std::vector<std::string> names;
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) names.push_back(rankPlural(*rank));
    return joined(names, "or");
}

std::uint16_t ranksOfGroups(const KindRules& rules, std::uint8_t groups) {
    std::uint16_t bits = 0;
    for (int g = 0; g < rules.groupCount; ++g) {
        if ((groups >> g & 1) != 0) bits |= rules.groupRanks[g];
    }
    return bits;
}

bool allGroups(const KindRules& rules, std::uint8_t groups) {
    const auto every = static_cast<std::uint8_t>((1u << rules.groupCount) - 1);
    return (groups & every) == every;
}

std::uint16_t highRanks(const KindRules& rules) {
    std::uint16_t bits = 0;
    for (int rank = rules.lowestHighRank; rank <= 14; ++rank) bits |= rankBit(rank);
    return bits;
}

// "a two, three or four", "an ace, two, three or four": the ace first, then upward.
std::string kickerChoice(std::uint16_t kickers) {
    std::vector<int> ranks = ranksDown(kickers);
    if (ranks.empty()) return "";
    std::reverse(ranks.begin(), ranks.end());
    if (ranks.back() == 14) std::rotate(ranks.begin(), ranks.end() - 1, ranks.end());
    std::vector<std::string> names;
    for (const int rank : ranks) names.push_back(rankName(rank));
    return article(ranks.front()) + joined(names, "or");
}

// The sets of `size` ranks out of `from` that the condition's rank tests allow.
std::vector<std::uint16_t> rankSetsAllowed(const KindCondition& c, std::uint16_t from, int size) {
    std::vector<std::uint16_t> sets;
    for (unsigned bits = from; bits != 0; bits = (bits - 1) & from) {
        const auto set = static_cast<std::uint16_t>(bits);
        if (std::popcount(bits) == size && (set & c.ranksIn) == c.ranksIn && (set & c.ranksOut) == 0) sets.push_back(set);
    }
    return sets;
}

// Highest first, as a chart lists them: as numbers, the rank bits of two sets compare as
// their ranks from the highest down.
std::string runSymbols(std::uint16_t bits) {
    std::vector<int> ranks = ranksDown(bits);
    std::reverse(ranks.begin(), ranks.end());
    const bool aceLow = ranks.back() == 14 && ranks.front() <= 5;
    if (aceLow) ranks.insert(ranks.begin(), 1), ranks.pop_back();
    std::string text;
    for (const int rank : ranks) text += (text.empty() ? "" : " ") + (rank == 1 ? std::string("A") : rankSymbol(rank));
    return text;
}

KindCondition familyOnly(const KindCondition& c) {
    KindCondition family;
    family.family = c.family;
    family.held = c.held;
    return family;
}

// The sets of ranks a draw to a straight (or, suited, to a straight flush) of the condition
// can hold: the tests on the runs and the high cards, not those on the cards thrown away.
std::vector<std::uint16_t> drawMembers(const KindCondition& c, const KindRules& rules) {
    std::vector<std::uint16_t> members;
    const bool suited = c.family == KindFamily::StraightFlushDraw;
    for (unsigned bits = allRanks; bits != 0; bits = (bits - 1) & allRanks) {
        const auto set = static_cast<std::uint16_t>(bits);
        if (std::popcount(bits) != c.held || (suited && (set & ~royalRanks) == 0)) continue;
        const std::uint16_t windows = runWindows(set);
        if (windows == 0) continue;
        HoldKind kind;
        kind.family = c.family;
        kind.held = c.held;
        kind.windows = static_cast<std::uint8_t>(std::popcount(windows));
        kind.aceLow = (set & rankBit(14)) != 0 && (windows & 1) != 0 ? 1 : 0;
        for (const int rank : ranksDown(set)) kind.highs += rules.isHigh(rank) ? 1 : 0;
        KindCondition shape = c;
        shape.flushPenalty = {};
        shape.straightPenalty = {};
        if (conditionHolds(shape, kind)) members.push_back(set);
    }
    return members;
}

// The highest sets first, as a chart lists them (as numbers, the rank bits of two sets compare
// as their ranks from the highest down); a set of high cards from its highest card down, a
// run from its lowest up, the ace low beside 2 to 5.
std::string setsAsSymbols(std::vector<std::uint16_t> sets, bool asRuns = false) {
    std::sort(sets.begin(), sets.end(), std::greater<>());
    if (asRuns) std::reverse(sets.begin(), sets.end());
    std::vector<std::string> parts;
    for (const std::uint16_t set : sets) parts.push_back(asRuns ? runSymbols(set) : rankSymbols(set));
    return joined(parts, "or");
}

// The tests on the ace and the ten of a condition, in words, for the sets too many to list.
std::string aceAndTen(const KindCondition& c) {
    std::vector<std::string> parts;
    if ((c.ranksIn & rankBit(14)) != 0) parts.push_back("with the ace");
    if ((c.ranksOut & rankBit(14)) != 0) parts.push_back("without the ace");
    if ((c.ranksIn & rankBit(10)) != 0) parts.push_back("with the ten");
    if ((c.ranksOut & rankBit(10)) != 0) parts.push_back("without the ten");
    return joined(parts, "and");
}

std::string highsWords(const KindRange& highs) {
    if (highs.any() || (highs.least == 0 && highs.most >= 5)) return "";
    if (highs.least == highs.most) return count(highs.least) + (highs.least == 1 ? " high card" : " high cards");
    if (highs.most >= 5) return "at least " + count(highs.least) + (highs.least == 1 ? " high card" : " high cards");
    return "at most " + count(highs.most) + (highs.most == 1 ? " high card" : " high cards");
}

std::string gapsWords(int gaps) { return gaps == 0 ? "no gap" : count(gaps) + (gaps == 1 ? " gap" : " gaps"); }

std::string pointsWords(const KindRange& points) {
    if (points.any()) return "";
    const int least = points.least - pointsOffset;
    const auto more = [](int n, const char* what, const char* than) {
        return count(n) + " more " + (n == 1 ? std::string(what) : std::string(what) + "s") + " than " + than;
    };
    const std::string exact = least == 0 ? "as many high cards as gaps"
                              : least > 0 ? more(least, "high card", "gaps")
                                          : more(-least, "gap", "high cards");
    if (points.least == points.most) return exact;
    if (least == 0) return "at least as many high cards as gaps";
    if (least > 0) return "at least " + exact;
    return "at most " + more(-least, "gap", "high cards");
}

std::string penaltyWords(const KindCondition& c, bool single) {
    std::vector<std::string> parts;
    const std::string its = single ? "its" : "their";
    if (c.flushPenalty.most == 0) parts.push_back("no other card of " + its + " suit is thrown away");
    if (c.flushPenalty.least >= 1) parts.push_back("another card of " + its + " suit is thrown away");
    const std::string them = single ? "it" : "them";
    if (c.straightPenalty.most == 0) parts.push_back("no card thrown away could make a straight with " + them);
    if (c.straightPenalty.least >= 1) parts.push_back("a card thrown away could make a straight with " + them);
    return parts.empty() ? "" : ", when " + joined(parts, "and");
}

// "base with a and b"
std::string withParts(std::string base, const std::vector<std::string>& parts) {
    std::vector<std::string> kept;
    for (const std::string& part : parts) {
        if (!part.empty()) kept.push_back(part);
    }
    if (!kept.empty()) base += " with " + joined(kept, "and");
    return base;
}



std::string drawWords(const KindCondition& c, const KindRules& rules, const std::string& base) {
    std::vector<std::string> parts;
    if (c.windows.least == c.windows.most) parts.push_back(gapsWords(drawGaps(c.held, c.windows.least)));
    parts.push_back(highsWords(c.highs));
    parts.push_back(pointsWords(c.points));
    std::string text = withParts(base, parts);
    // The test on the ace is said only where it leaves some draw out.
    KindCondition anyAce = c;
    anyAce.aceLow = {};
    if (!c.aceLow.any() && drawMembers(anyAce, rules) != drawMembers(c, rules)) {
        text += c.aceLow.least == 1 ? ", the ace low" : ", no ace played low";
    }
    return text;
}

std::string royalDrawWords(const KindCondition& c, const KindRules& rules) {
    const std::vector<std::uint16_t> sets = rankSetsAllowed(c, royalRanks, c.held);
    const std::size_t all = rankSetsAllowed(familyOnly(c), royalRanks, c.held).size();
    std::string base;
    if (c.held == 2) {
        // The ranks the pairs are made of, when the line takes every pair of them.
        std::uint16_t from = 0;
        for (const std::uint16_t set : sets) from |= set;
        const bool everyPair = sets.size() == rankSetsAllowed(familyOnly(c), from, 2).size();
        const std::vector<int> ranks = ranksDown(from);
        const bool run = !ranks.empty() && ranks.front() - ranks.back() + 1 == static_cast<int>(ranks.size());
        if (sets.size() == 1) {
            const bool bothHigh = (sets[0] & ~highRanks(rules)) == 0;
            base = bothHigh ? "Two suited high cards, " + rankNames(sets[0]) : capitalised(rankNames(sets[0])) + " of one suit";
        } else if (everyPair && from == (royalRanks & highRanks(rules)) && std::popcount(static_cast<unsigned>(from)) > 2) {
            base = "Two suited high cards";
        } else if (everyPair && run) {
            base = "Two suited cards from " + rankName(ranks.back()) + " to " + rankName(ranks.front());
        } else if (sets.size() <= 4) {
            base = setsAsSymbols(sets) + " of one suit";
        } else {
            base = "Two suited cards from ten to ace " + aceAndTen(c);
        }
    } else {
        base = capitalised(count(c.held)) + " to a royal flush";
        if (sets.size() == 1) {
            base += ": " + rankNames(sets[0]);
        } else if (sets.size() < all && sets.size() <= 4) {
            base += ": " + setsAsSymbols(sets);
        } else if (sets.size() < all) {
            base += " " + aceAndTen(c);
        }
    }
    return base + penaltyWords(c, false);
}

std::string highCardWords(const KindCondition& c, const KindRules& rules) {
    const std::uint16_t high = highRanks(rules);
    const std::vector<std::uint16_t> sets = rankSetsAllowed(c, high, c.held);
    const std::size_t all = rankSetsAllowed(familyOnly(c), high, c.held).size();
    std::string base;
    if (sets.size() == all) {
        base = capitalised(count(c.held)) + " high cards of mixed suits";
    } else if (sets.size() == 1) {
        base = capitalised(rankNames(sets[0])) + " of mixed suits";
    } else if (sets.size() <= 4) {
        base = setsAsSymbols(sets) + " of mixed suits";
    } else {
        base = capitalised(count(c.held)) + " high cards of mixed suits " + aceAndTen(c);
    }
    return base + penaltyWords(c, false);
}

std::string singleWords(const KindCondition& c, const KindRules& rules) {
    const std::vector<std::uint16_t> ranks = rankSetsAllowed(c, highRanks(rules), 1);
    std::string base;
    if (ranks.size() == 1) {
        base = capitalised(article(ranksDown(ranks[0]).front()) + rankName(ranksDown(ranks[0]).front())) + " alone";
    } else {
        std::uint16_t bits = 0;
        for (const std::uint16_t r : ranks) bits |= r;
        base = bits == highRanks(rules) ? "One high card alone" : "One high card alone: " + rankNames(bits, "or");
    }
    return base + penaltyWords(c, true);
}

std::string pairWords(const KindCondition& c, const KindRules& rules) {
    if (allGroups(rules, c.groups)) return "A pair";
    const std::uint16_t ranks = ranksOfGroups(rules, c.groups);
    const std::uint16_t high = highRanks(rules);
    if (ranks == high) return "A high pair (" + rankSpan(ranks, rules.lowestHighRank) + ")";
    if (ranks == (allRanks & ~high)) return "A low pair (" + rankSpan(ranks, rules.lowestHighRank) + ")";
    return "A pair of " + rankSpan(ranks, rules.lowestHighRank);
}

// "Three aces", "Three jacks, queens or kings", "Three of a kind from twos to tens".
std::string madeWithGroup(const KindCondition& c, const KindRules& rules, const std::string& any,
                          const std::string& some) {
    if (allGroups(rules, c.groups)) return any;
    const std::uint16_t ranks = ranksOfGroups(rules, c.groups);
    const std::string span = rankSpan(ranks, rules.lowestHighRank);
    if (span.find(" or better") != std::string::npos) return any + ", " + span;
    if (span.find(" to ") != std::string::npos) return any + " from " + span;
    return some + " " + span;
}

std::string kickerWords(const KindCondition& c, const KindRules& rules, const std::string& made) {
    // The kicker is one that raises four of the group (group2 1), or any other (group2 0).
    std::uint16_t kickers = 0;
    for (int g = 0; g < rules.groupCount; ++g) {
        if ((c.groups >> g & 1) != 0) kickers |= rules.bonusKickers[g];
    }
    if (kickers == 0) return made + " and the fifth card";
    if ((c.groups2 & 1) != 0 && (c.groups2 & 2) == 0) return made + " and a kicker that is not " + kickerChoice(kickers);
    return made + " with " + kickerChoice(kickers) + " beside them";
}

}  // namespace

std::string rankName(int rank) {
    static const char* const names[] = {"", "", "two", "three", "four", "five", "six", "seven", "eight",
                                        "nine", "ten", "jack", "queen", "king", "ace"};
    return rank >= 2 && rank <= 14 ? names[rank] : "";
}

std::string rankSymbol(int rank) {
    static const char* const symbols[] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return rank >= 2 && rank <= 14 ? symbols[rank] : "";
}

std::string rankPlural(int rank) { return rank == 6 ? "sixes" : rankName(rank) + "s"; }

std::string conditionWords(const KindCondition& c, const KindRules& rules) {
    switch (c.family) {
        case KindFamily::DrawFive:
            return "Nothing above: draw five new cards";
        case KindFamily::RoyalFlush:
            return "A royal flush";
        case KindFamily::StraightFlush:
            return "A straight flush";
        case KindFamily::Flush:
            return "A flush";
        case KindFamily::Straight:
            return "A straight";
        case KindFamily::FullHouse:
            return madeWithGroup(c, rules, "A full house", "A full house of three");
        case KindFamily::Quads:
            return madeWithGroup(c, rules, "Four of a kind", "Four");
        case KindFamily::Trips:
            return madeWithGroup(c, rules, "Three of a kind", "Three");
        case KindFamily::QuadsKicker:
            return kickerWords(c, rules, madeWithGroup(c, rules, "Four of a kind", "Four")) + ": keep all five";
        case KindFamily::TripsKicker:
            return kickerWords(c, rules, madeWithGroup(c, rules, "Three of a kind", "Three"));
        case KindFamily::PairKicker:
            return kickerWords(c, rules, madeWithGroup(c, rules, "A pair", "A pair of"));
        case KindFamily::TwoPair: {
            std::string text = "Two pair";
            if (!allGroups(rules, c.groups)) text += ", the higher " + rankSpan(ranksOfGroups(rules, c.groups), rules.lowestHighRank);
            if (!allGroups(rules, c.groups2)) text += ", the lower " + rankSpan(ranksOfGroups(rules, c.groups2), rules.lowestHighRank);
            return text;
        }
        case KindFamily::Pair:
            return pairWords(c, rules);
        case KindFamily::Single:
            return singleWords(c, rules);
        case KindFamily::HighCards:
            return highCardWords(c, rules);
        case KindFamily::RoyalDraw:
            return royalDrawWords(c, rules);
        case KindFamily::StraightFlushDraw: {
            const std::string base = capitalised(count(c.held)) + " to a straight flush";
            const std::vector<std::uint16_t> members = drawMembers(c, rules);
            if (!members.empty() && members.size() <= 4) return base + ": " + setsAsSymbols(members, true) + penaltyWords(c, false);
            return drawWords(c, rules, base) + penaltyWords(c, false);
        }
        case KindFamily::StraightDraw: {
            const std::vector<std::uint16_t> members = drawMembers(c, rules);
            if (!members.empty() && members.size() <= 4) return "Four to a straight of mixed suits: " + setsAsSymbols(members, true);
            const bool gapsKnown = c.windows.least == c.windows.most;
            const int gaps = gapsKnown ? drawGaps(c.held, c.windows.least) : -1;
            KindCondition rest = c;
            rest.windows = {};
            const std::string base = gaps == 0   ? "Four to an outside straight of mixed suits"
                                     : gaps == 1 ? "Four to an inside straight of mixed suits"
                                                 : "Four to a straight of mixed suits";
            return drawWords(rest, rules, base);
        }
        case KindFamily::FlushDraw:
            return withParts(capitalised(count(c.held)) + " to a flush", {highsWords(c.highs)}) + penaltyWords(c, false);
        case KindFamily::Other:
            break;
    }
    return "Anything else";
}

std::string gapsNote() {
    return "Gaps count the runs of five a draw to a straight cannot fill. Three cards in a row such as "
           "5 6 7 fill three runs (3 to 7, 4 to 8, 5 to 9) and have no gap; 5 6 8 and 2 3 4 fill two and have "
           "one; 5 7 9 and A 2 3 fill one and have two. Four in a row such as 5 6 7 8 fill two runs and have "
           "no gap; 5 6 7 9, A 2 3 4 and J Q K A fill one and have one.";
}

}  // namespace dw
