#include "learner/line_difficulty.hpp"

#include <algorithm>

#include "coach/appraisal.hpp"
#include "ev/chart_hold.hpp"
#include "ev/exact_decimal.hpp"
#include "ev/pay_schedule.hpp"

namespace dw {

namespace {

// The line that comes first by `before`, among the lines that decide any deal and are not
// taken yet.
template <typename Before>
int firstLineBy(const LineDifficulties& difficulties, const std::vector<int>& taken, Before before) {
    int chosen = 0;
    for (int line = 1; line <= chartLineCount; ++line) {
        if (difficulties[static_cast<std::size_t>(line)].deals == 0) continue;
        if (std::find(taken.begin(), taken.end(), line) != taken.end()) continue;
        if (chosen == 0 ||
            before(difficulties[static_cast<std::size_t>(line)], difficulties[static_cast<std::size_t>(chosen)])) {
            chosen = line;
        }
    }
    return chosen;
}

void take(std::vector<int>& lines, int line) {
    if (line != 0) lines.push_back(line);
}

// a / aDeals > b / bDeals, without rounding: what the chart gives up, summed over a line's
// deals, times the deals of another line may leave 64 bits.
bool largerShare(std::int64_t a, std::int64_t aDeals, std::int64_t b, std::int64_t bDeals) {
    return fractionAbove(a, aDeals, b, bDeals);
}

}  // namespace

LineDifficulties lineDifficulties(const LineDeals& deals, const HoldCounter& count) {
    LineDifficulties difficulties{};
    for (int line = 1; line <= chartLineCount; ++line) {
        LineDifficulty& difficulty = difficulties[static_cast<std::size_t>(line)];
        for (const DealClass& deal : deals.classesOf(line)) {
            const ChartHold chart = chartHold(deal.cards);
            const DealAppraisal appraisal = appraiseDeal(deal.cards, count(deal.cards), chart.held, chart.row);
            // The next best is the dearest worth below the best: holds worth just as much
            // (a kicker kept beside four of a kind) are the best play too, not a close call.
            std::int64_t nextBest = -1;
            for (const std::int64_t worth : appraisal.worths) {
                if (worth < appraisal.best.worth) nextBest = std::max(nextBest, worth);
            }
            difficulty.deals += deal.weight;
            if (nextBest >= 0 && gradeOfCost(appraisal.best.worth - nextBest) != ValueGrade::Major) {
                difficulty.closeCalls += deal.weight;
            }
            difficulty.chartGivesUp += deal.weight * appraisal.chartGivesUp();
        }
    }
    return difficulties;
}

std::vector<int> generalDrillLines(const LineDifficulties& difficulties, Teaching teaching) {
    std::vector<int> lines;
    const auto closer = [](const LineDifficulty& a, const LineDifficulty& b) {
        return largerShare(a.closeCalls, a.deals, b.closeCalls, b.deals);
    };
    take(lines, firstLineBy(difficulties, lines, closer));
    take(lines, firstLineBy(difficulties, lines, closer));
    if (teaching == Teaching::Exact) {
        take(lines, firstLineBy(difficulties, lines, [](const LineDifficulty& a, const LineDifficulty& b) {
            return largerShare(a.chartGivesUp, a.deals, b.chartGivesUp, b.deals);
        }));
    }
    take(lines, firstLineBy(difficulties, lines, [](const LineDifficulty& a, const LineDifficulty& b) {
        return a.deals < b.deals;
    }));
    return lines;
}

}  // namespace dw
