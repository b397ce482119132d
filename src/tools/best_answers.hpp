#pragma once
// The answer to a hand on a machine the trainer has no chart for: the hold worth the most,
// by the exact values of all 32 (betterHold breaks ties), in the answer line's own forms.
//     "2c 2s 5h 9d Kc  HHDDD  best  ThreeOfAKind"
// The place of the chart row says "best" (tsv: empty, json: null), and the category is the
// machine's pay line of the five cards dealt, by its key; the chart line's fields are empty in
// tsv and left out of json.
#include <string>

#include "cards/machine.hpp"
#include "ev/hold_values.hpp"
#include "tools/answer_formats.hpp"
#include "tools/hand_parser.hpp"

namespace dw::tools {

struct BestAnswer {
    HeldSet held = heldAll;
    int dealtLine = 0;  // the machine's line of the five cards as dealt
};

BestAnswer bestAnswer(const Machine& machine, const PaySchedule& schedule, const ParsedHand& hand,
                      const HoldCounts& counts);

// The answer line without its line end.
void appendBestAnswer(const Machine& machine, const ParsedHand& hand, const BestAnswer& answer, AnswerFormat format,
                      std::string& line);

}  // namespace dw::tools
