#pragma once
// What the coach's panel says, apart from where the screen puts it: up to three holds, each
// with its cards, its worth and a remark, and the line of the chart that decided.
#include <string>
#include <string_view>
#include <vector>

#include "coach/appraisal.hpp"

namespace dw {

struct PanelHold {
    std::string_view label;  // "YOURS", "CHART" or "BEST"
    DealtCards cards{};
    HeldSet held = heldNone;
    std::string worth;       // coins back for five coins, "4.2553"
    std::string remark;
    bool remarkWarns = false;  // a minor or major error: the screen shows it as a warning
    bool operator==(const PanelHold&) const = default;
};

struct CoachPanel {
    std::vector<PanelHold> holds;  // one to three, top down
    int chartLine = 0;             // 1..26
    bool operator==(const CoachPanel&) const = default;
};

// After a played hand: the player's hold and its grade, the chart's hold and, where the chart
// gives something up on this deal, the best hold.
CoachPanel verdictPanel(const PlayAppraisal& play);

// With P, and when the computer plays: the chart's hold and, where it gives something up, the
// best hold and how much.
CoachPanel advicePanel(const DealAppraisal& deal);

// The text, or as much of it as fits in width ended with "...", cut after a whole word.
std::string cutToWidth(const std::string& text, std::size_t width);

// "Chart line 16: An ace and a face card of the same suit.", cut to fit.
std::string chartLineCaption(int line, std::size_t width);

}  // namespace dw
