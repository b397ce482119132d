#pragma once
// A line of a generated chart names a set of hold kinds: a family (four to a flush, a pair,
// ...), and tests on what distinguishes kinds within it (which ranks are held, how many high
// cards, how many gaps, whether a penalty card is thrown away). A hold is of the line when
// its kind passes every test.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "advisor/hold_kind.hpp"

namespace dw {

struct KindRange {
    std::uint8_t least = 0;
    std::uint8_t most = 255;
    bool holds(int value) const { return value >= least && value <= most; }
    bool any() const { return least == 0 && most == 255; }
    bool operator==(const KindRange&) const = default;
};

struct KindCondition {
    KindFamily family = KindFamily::Other;
    std::uint8_t held = 0;
    std::uint16_t ranksIn = 0;    // ranks every hold of the line has
    std::uint16_t ranksOut = 0;   // ranks no hold of the line has
    std::uint8_t groups = 0xFF;   // the groups allowed for HoldKind::group, a bit a group
    std::uint8_t groups2 = 0xFF;  // the same for HoldKind::group2
    KindRange highs;
    KindRange windows;
    KindRange aceLow;
    KindRange flushPenalty;
    KindRange straightPenalty;
    // Draws to a straight flush: high cards less gaps, shifted by 8 to stay positive. A gap is
    // a run of five that the held cards cannot fill: three to a straight flush in a row has
    // three runs and no gap, 2 3 4 two runs (one gap), as the ace can only be low.
    KindRange points;

    bool operator==(const KindCondition&) const = default;
};

inline constexpr int pointsOffset = 8;
// The gaps of a straight draw as the points count them: the runs short of the most possible.
constexpr int drawGaps(int held, int windows) { return 6 - held - windows; }

bool conditionHolds(const KindCondition& condition, const HoldKind& kind);

// The condition that names exactly this kind.
KindCondition exactCondition(const HoldKind& kind);

// The conditions a generated chart may list that hold for this kind: the kind itself and the
// wider sets around it a player can name (the same without its penalty cards, the same by its
// high cards alone, the whole family, ...).
std::vector<KindCondition> widerConditions(const KindRules& rules, const HoldKind& kind);

// A text that names the condition exactly, for storing a chart: the family and the cards
// held, then each test that is made, "RoyalDraw 2 in=QJ", "StraightFlushDraw 3 points>=1",
// "Single 1 in=Q flushPenalty=0"; and the way back, false for a text that is no condition.
std::string conditionCode(const KindCondition& condition);
bool parseCondition(std::string_view code, KindCondition& condition);

}  // namespace dw
