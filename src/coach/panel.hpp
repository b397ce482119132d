#pragma once
// What the coach's panel says, apart from where the screen puts it: up to three holds, each
// the five cards dealt with the ones it keeps marked, its worth and a remark; and the words
// of the chart that decide the deal.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "coach/appraisal.hpp"

namespace dw {

// Longest a remark is: the screen gives it the rest of a hold's row.
inline constexpr std::size_t panelRemarkWidth = 45;

struct PanelHold {
    std::string_view label;  // "YOURS", "CHART" or "BEST"
    DealtCards cards{};      // the five dealt, in shown order
    HeldSet held = heldNone; // the ones this hold keeps
    std::string worth;       // coins back for five coins, "4.2553"
    std::string remark;      // at most panelRemarkWidth characters
    bool remarkWarns = false;  // the player's hold is wrong: the screen shows it as a warning
    bool operator==(const PanelHold&) const = default;
};

struct CoachPanel {
    std::vector<PanelHold> holds;  // one to three, top down
    int chartLine = 0;             // 1..26, the line that decides
    std::string clause;            // its words that decide this deal (chartRowClause)
    bool operator==(const CoachPanel&) const = default;
};

// After a played hand: the player's hold and the verdict on it by what is taught, the chart's
// hold with the line it follows and which line the player's hold is, and, where the chart
// gives something up on this deal, the best hold and what it tends to end as.
CoachPanel verdictPanel(const PlayAppraisal& play);

// With P, and when the computer plays: the hold taught and, where they differ, the other of
// the chart's hold and the best.
CoachPanel advicePanel(const DealAppraisal& deal, Teaching teaching);

// What a hold's draws tend to end as, in at most `width` characters: "pays 45.5 %, royal
// flush 1 in 47", without the dearest hand where it does not fit.
std::string outcomesText(const HoldOutcomes& outcomes, std::size_t width);

// The text, or as much of it as fits in width ended with "...", cut after a whole word.
std::string cutToWidth(const std::string& text, std::size_t width);

}  // namespace dw
