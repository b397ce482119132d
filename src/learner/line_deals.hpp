#pragma once
// Every deal sorted by the line of the chart that decides it, so the drill can deal a hand
// of any line at once and fairly. The chart plays a deal the same way under any renaming of
// its suits and in any shown order (the tests check both), so a line's deals are a set of
// suit-distinct classes: a class drawn as often as the deals it stands for, its suits
// renamed at random and its cards shown in a random order, makes every deal of the line,
// in every order, equally likely.
#include <array>
#include <cstdint>
#include <vector>

#include "cards/deck.hpp"
#include "coach/chart_lines.hpp"
#include "ev/suit_classes.hpp"

namespace dw {

class LineDeals {
public:
    // One pass of the chart over the 134,459 classes: a few tens of milliseconds.
    static LineDeals build();

    // How many of the 2,598,960 deals the line decides.
    std::int64_t dealsOf(int line) const;
    const std::vector<DealClass>& classesOf(int line) const;

    // A deal the chart decides by `line` (1..26), in shown order. Draws the random source six
    // times: the class, the renaming of the suits, and four for the shown order. Throws
    // std::invalid_argument for a line that decides no deal (no line of the chart is one).
    DealtCards draw(int line, const RandomSource& random) const;

private:
    struct Line {
        std::vector<DealClass> classes;
        std::vector<std::int64_t> cumulative;  // the weights summed up to and including each class
    };
    std::array<Line, chartLineCount + 1> lines_;
};

}  // namespace dw
