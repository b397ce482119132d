#pragma once
// What the coach carries through the game: whether it is on, the engine that values holds,
// and its figures for this run of the program.
#include "coach/session_figures.hpp"
#include "coach/teaching.hpp"
#include "coach/value_engine.hpp"

namespace dw {

struct CoachState {
    bool enabled = false;                 // dealwise --coach
    Teaching teaching = Teaching::Chart;  // dealwise --teach
    const ValueEngine* engine = nullptr;  // set with enabled; owned by whoever started the game
    SessionFigures figures;               // every hand judged since the program started
    bool operator==(const CoachState&) const = default;
};

}  // namespace dw
