#include "advisor/kind_condition.hpp"

#include <algorithm>
#include <bit>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace dw {

namespace {

constexpr std::uint16_t aceBit = rankBit(14);
constexpr std::uint16_t tenBit = rankBit(10);

KindRange exactly(int value) { return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value)}; }
KindRange atLeast(int value) { return {static_cast<std::uint8_t>(value), 255}; }

int pointsOf(const HoldKind& kind) { return kind.highs - drawGaps(kind.held, kind.windows) + pointsOffset; }

bool isDraw(KindFamily family) {
    return family == KindFamily::StraightFlushDraw || family == KindFamily::StraightDraw;
}

int topRank(std::uint16_t ranks) { return 15 - std::countl_zero(ranks); }

// The ranks above the highest held one: "king highest" holds a king and no ace.
std::uint16_t ranksAbove(std::uint16_t ranks) {
    const int top = topRank(ranks);
    std::uint16_t above = 0;
    for (int rank = top + 1; rank <= 14; ++rank) above |= rankBit(rank);
    return above;
}

// Each condition once, in the order first given.
void addOnce(std::vector<KindCondition>& conditions, const KindCondition& condition) {
    if (std::find(conditions.begin(), conditions.end(), condition) == conditions.end()) conditions.push_back(condition);
}

// The condition, and the same for the kinds with no penalty card of each sort, and with one.
void addWithPenalties(std::vector<KindCondition>& conditions, KindCondition base, const HoldKind& kind, bool flush,
                      bool straight) {
    addOnce(conditions, base);
    if (flush) {
        KindCondition c = base;
        c.flushPenalty = kind.flushPenalty == 0 ? exactly(0) : atLeast(1);
        addOnce(conditions, c);
    }
    if (straight) {
        KindCondition c = base;
        c.straightPenalty = kind.straightPenalty == 0 ? exactly(0) : atLeast(1);
        addOnce(conditions, c);
    }
    if (flush && straight) {
        KindCondition c = base;
        c.flushPenalty = kind.flushPenalty == 0 ? exactly(0) : atLeast(1);
        c.straightPenalty = kind.straightPenalty == 0 ? exactly(0) : atLeast(1);
        addOnce(conditions, c);
    }
}

KindCondition familyOf(const HoldKind& kind) {
    KindCondition c;
    c.family = kind.family;
    c.held = kind.held;
    return c;
}

std::uint8_t groupBit(int group) { return static_cast<std::uint8_t>(1u << group); }

std::uint8_t payingGroups(const KindRules& rules) {
    std::uint8_t groups = 0;
    for (int g = 0; g < rules.groupCount; ++g) {
        if ((rules.groupRanks[g] >> rules.lowestHighRank) != 0) groups |= groupBit(g);
    }
    return groups;
}

}  // namespace

bool conditionHolds(const KindCondition& c, const HoldKind& kind) {
    return kind.family == c.family && kind.held == c.held && (kind.ranks & c.ranksIn) == c.ranksIn &&
           (kind.ranks & c.ranksOut) == 0 && (c.groups >> kind.group & 1) != 0 && (c.groups2 >> kind.group2 & 1) != 0 &&
           c.highs.holds(kind.highs) && c.windows.holds(kind.windows) && c.aceLow.holds(kind.aceLow) &&
           c.flushPenalty.holds(kind.flushPenalty) && c.straightPenalty.holds(kind.straightPenalty) &&
           (!isDraw(kind.family) || c.points.holds(pointsOf(kind)));
}

KindCondition exactCondition(const HoldKind& kind) {
    KindCondition c = familyOf(kind);
    c.ranksIn = kind.ranks;
    c.ranksOut = static_cast<std::uint16_t>(~kind.ranks & 0x7FFC);
    c.groups = groupBit(kind.group);
    c.groups2 = groupBit(kind.group2);
    c.highs = exactly(kind.highs);
    c.windows = exactly(kind.windows);
    c.aceLow = exactly(kind.aceLow);
    c.flushPenalty = exactly(kind.flushPenalty);
    c.straightPenalty = exactly(kind.straightPenalty);
    return c;
}

std::vector<KindCondition> widerConditions(const KindRules& rules, const HoldKind& kind) {
    std::vector<KindCondition> out;
    const KindCondition family = familyOf(kind);
    KindCondition ranks = family;  // exactly these ranks
    ranks.ranksIn = kind.ranks;
    ranks.ranksOut = static_cast<std::uint16_t>(~kind.ranks & 0x7FFC);
    KindCondition group = family;
    group.groups = groupBit(kind.group);

    switch (kind.family) {
        case KindFamily::DrawFive:
        case KindFamily::Straight:
        case KindFamily::Flush:
        case KindFamily::StraightFlush:
        case KindFamily::RoyalFlush:
        case KindFamily::FullHouse:
            addOnce(out, family);
            if (kind.family == KindFamily::FullHouse) addOnce(out, group);
            break;
        case KindFamily::Quads:
        case KindFamily::Trips:
            addOnce(out, family);
            addOnce(out, group);
            break;
        case KindFamily::TripsKicker:
        case KindFamily::PairKicker:
            addOnce(out, group);  // the kicker is one that raises four of a kind, or the kind is Other
            break;
        case KindFamily::QuadsKicker:
            // Kept whole only for a kicker that pays more: another kicker is worth what four alone are.
            if (kind.group2 == 1) {
                KindCondition c = group;
                c.groups2 = groupBit(kind.group2);
                addOnce(out, c);
            }
            break;
        case KindFamily::TwoPair: {
            addOnce(out, family);
            addOnce(out, group);
            KindCondition both = group;
            both.groups2 = groupBit(kind.group2);
            addOnce(out, both);
            break;
        }
        case KindFamily::Pair: {
            addOnce(out, family);
            addOnce(out, group);
            const std::uint8_t paying = payingGroups(rules);
            KindCondition pays = family;
            pays.groups = (paying & groupBit(kind.group)) != 0 ? paying : static_cast<std::uint8_t>(~paying);
            addOnce(out, pays);
            break;
        }
        case KindFamily::Single: {
            addWithPenalties(out, ranks, kind, true, true);
            addOnce(out, family);
            break;
        }
        case KindFamily::HighCards: {
            addWithPenalties(out, ranks, kind, false, true);
            KindCondition top = family;  // by the highest card
            top.ranksIn = rankBit(topRank(kind.ranks));
            top.ranksOut = ranksAbove(kind.ranks);
            addOnce(out, top);
            addOnce(out, family);
            break;
        }
        case KindFamily::RoyalDraw: {
            addWithPenalties(out, ranks, kind, true, true);
            addOnce(out, family);
            // With or without the ace, and with or without the ten.
            for (const std::uint16_t rank : {aceBit, tenBit}) {
                KindCondition c = family;
                if ((kind.ranks & rank) != 0) {
                    c.ranksIn = rank;
                } else {
                    c.ranksOut = rank;
                }
                addOnce(out, c);
            }
            KindCondition top = family;
            top.ranksIn = rankBit(topRank(kind.ranks));
            top.ranksOut = ranksAbove(kind.ranks);
            addOnce(out, top);
            break;
        }
        case KindFamily::StraightFlushDraw:
        case KindFamily::StraightDraw: {
            const bool suited = kind.family == KindFamily::StraightFlushDraw;
            KindCondition exact = family;
            exact.windows = exactly(kind.windows);
            exact.highs = exactly(kind.highs);
            exact.aceLow = exactly(kind.aceLow);
            addWithPenalties(out, exact, kind, suited, suited);
            KindCondition shape = family;  // by the gaps alone
            shape.windows = exactly(kind.windows);
            addOnce(out, shape);
            KindCondition byHighs = shape;
            byHighs.highs = atLeast(kind.highs);
            addOnce(out, byHighs);
            KindCondition highs = family;
            highs.highs = exactly(kind.highs);
            addOnce(out, highs);
            KindCondition points = family;
            points.points = exactly(pointsOf(kind));
            addOnce(out, points);
            points.points = atLeast(pointsOf(kind));
            addOnce(out, points);
            addOnce(out, family);
            break;
        }
        case KindFamily::FlushDraw: {
            KindCondition highs = family;
            highs.highs = exactly(kind.highs);
            addWithPenalties(out, highs, kind, true, false);
            highs.highs = atLeast(kind.highs);
            addOnce(out, highs);
            addOnce(out, family);
            break;
        }
        case KindFamily::Other:
            break;
    }
    return out;
}

namespace {

constexpr std::array<std::string_view, kindFamilyCount> familyNames{
    "DrawFive", "Single",   "HighCards", "RoyalDraw", "StraightFlushDraw", "FlushDraw",   "StraightDraw",
    "Pair",     "PairKicker", "TwoPair", "Trips",     "TripsKicker",       "FullHouse",   "Quads",
    "QuadsKicker", "Straight", "Flush",  "StraightFlush", "RoyalFlush",    "Other",
};

constexpr std::string_view rankLetters = "??23456789TJQKA";  // by rank

std::string ranksText(std::uint16_t ranks) {
    std::string text;
    for (int rank = 14; rank >= 2; --rank) {
        if ((ranks & rankBit(rank)) != 0) text += rankLetters[static_cast<std::size_t>(rank)];
    }
    return text;
}

bool readRanks(std::string_view text, std::uint16_t& ranks) {
    ranks = 0;
    for (const char letter : text) {
        const std::size_t rank = rankLetters.find(letter, 2);
        if (rank == std::string_view::npos) return false;
        ranks |= rankBit(static_cast<int>(rank));
    }
    return !text.empty();
}

struct RangeField {
    std::string_view name;
    KindRange KindCondition::*range;
    int shift;  // what the text adds to the stored value
};
constexpr RangeField rangeFields[] = {
    {"highs", &KindCondition::highs, 0},
    {"windows", &KindCondition::windows, 0},
    {"aceLow", &KindCondition::aceLow, 0},
    {"flushPenalty", &KindCondition::flushPenalty, 0},
    {"straightPenalty", &KindCondition::straightPenalty, 0},
    {"points", &KindCondition::points, -pointsOffset},
};

std::string rangeText(const KindRange& range, int shift) {
    const auto shown = [shift](int value) { return std::to_string(value + shift); };
    if (range.least == range.most) return "=" + shown(range.least);
    if (range.most == 255) return ">=" + shown(range.least);
    if (range.least == 0 && shift == 0) return "<=" + shown(range.most);
    return "=" + shown(range.least) + ".." + shown(range.most);
}

bool readNumber(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

bool readRange(std::string_view text, int shift, KindRange& range) {
    int least = 0, most = 0;
    bool read = false;
    if (text.starts_with(">=")) {
        read = readNumber(text.substr(2), least);
        most = 255 + shift;
    } else if (text.starts_with("<=")) {
        read = readNumber(text.substr(2), most);
        least = shift;
    } else if (text.starts_with("=")) {
        const std::size_t dots = text.find("..");
        read = dots == std::string_view::npos
                   ? readNumber(text.substr(1), least) && (most = least, true)
                   : readNumber(text.substr(1, dots - 1), least) && readNumber(text.substr(dots + 2), most);
    }
    least -= shift;
    most -= shift;
    if (!read || least < 0 || most > 255 || least > most) return false;
    range = {static_cast<std::uint8_t>(least), static_cast<std::uint8_t>(most)};
    return true;
}

}  // namespace

std::string conditionCode(const KindCondition& c) {
    std::string code = std::string(familyNames[static_cast<std::size_t>(c.family)]) + " " + std::to_string(c.held);
    if (c.ranksIn != 0) code += " in=" + ranksText(c.ranksIn);
    if (c.ranksOut != 0) code += " out=" + ranksText(c.ranksOut);
    if (c.groups != 0xFF) code += " groups=" + std::to_string(c.groups);
    if (c.groups2 != 0xFF) code += " groups2=" + std::to_string(c.groups2);
    for (const RangeField& field : rangeFields) {
        const KindRange& range = c.*field.range;
        if (!range.any()) code += " " + std::string(field.name) + rangeText(range, field.shift);
    }
    return code;
}

bool parseCondition(std::string_view code, KindCondition& c) {
    c = KindCondition{};
    std::vector<std::string_view> words;
    for (std::size_t pos = 0; pos < code.size();) {
        const std::size_t end = std::min(code.find(' ', pos), code.size());
        if (end > pos) words.push_back(code.substr(pos, end - pos));
        pos = end + 1;
    }
    if (words.size() < 2) return false;
    const auto family = std::find(familyNames.begin(), familyNames.end(), words[0]);
    int held = 0;
    if (family == familyNames.end() || !readNumber(words[1], held) || held < 0 || held > 5) return false;
    c.family = static_cast<KindFamily>(family - familyNames.begin());
    c.held = static_cast<std::uint8_t>(held);
    for (std::size_t w = 2; w < words.size(); ++w) {
        const std::string_view word = words[w];
        int number = 0;
        const auto valueOf = [&](std::string_view name) -> std::optional<std::string_view> {
            if (!word.starts_with(name) || word.size() <= name.size()) return std::nullopt;
            return word.substr(name.size());
        };
        bool read = false;
        if (const auto v = valueOf("in=")) {
            read = readRanks(*v, c.ranksIn);
        } else if (const auto v = valueOf("out=")) {
            read = readRanks(*v, c.ranksOut);
        } else if (const auto v = valueOf("groups2=")) {
            read = readNumber(*v, number) && number >= 0 && number <= 255 && (c.groups2 = static_cast<std::uint8_t>(number), true);
        } else if (const auto v = valueOf("groups=")) {
            read = readNumber(*v, number) && number >= 0 && number <= 255 && (c.groups = static_cast<std::uint8_t>(number), true);
        } else {
            for (const RangeField& field : rangeFields) {
                if (const auto v = valueOf(field.name)) read = readRange(*v, field.shift, c.*field.range);
            }
        }
        if (!read) return false;
    }
    return true;
}

}  // namespace dw
