#include "advisor/machine_charts.hpp"

#include <stdexcept>

namespace dw {

namespace {

// As the generator makes it, with at most 40 lines (the tests make it again and compare).
constexpr std::string_view jacksOrBetter96 = R"(RoyalFlush 5
StraightFlush 5
Quads 4
RoyalDraw 4
FullHouse 5
Flush 5
Trips 3
Straight 5
StraightFlushDraw 4
TwoPair 4
Pair 2 groups=1
RoyalDraw 3
FlushDraw 4
StraightDraw 4 points=3
Pair 2 groups=2
StraightDraw 4 windows=2
StraightFlushDraw 3 points=1
StraightFlushDraw 3 points=0
RoyalDraw 2 out=T
StraightDraw 4 highs=3
StraightFlushDraw 3 points=-1
HighCards 3 in=KQJ out=AT98765432
HighCards 2 in=QJ out=AKT98765432
RoyalDraw 2 in=JT out=AKQ98765432
HighCards 2 in=K out=A
RoyalDraw 2 in=QT out=AKJ98765432 flushPenalty=0
HighCards 2
Single 1 in=A out=KQJT98765432
RoyalDraw 2
Single 1
StraightFlushDraw 3
DrawFive 0
)";

GeneratedChart storedChart(std::string_view text, const KindRules& rules) {
    std::optional<GeneratedChart> chart = parseChartText(std::string(text), rules);
    // The text is the program's own: a chart that does not read is a fault of the build.
    if (!chart) throw std::logic_error("a stored chart does not read");
    return *chart;
}

}  // namespace

const GeneratedChart& jacksOrBetterChart() {
    static const GeneratedChart chart = storedChart(jacksOrBetter96, jacksOrBetterRules());
    return chart;
}

const ChartRunner& jacksOrBetterRunner() {
    static const ChartRunner runner(jacksOrBetterChart());
    return runner;
}

std::string_view jacksOrBetterChartText() { return jacksOrBetter96; }

}  // namespace dw
