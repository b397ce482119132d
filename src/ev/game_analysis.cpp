#include "ev/game_analysis.hpp"

#include <algorithm>
#include <cstdint>

#include "ev/chart_hold.hpp"
#include "ev/deal_values.hpp"
#include "ev/dearest_deals.hpp"
#include "ev/hand_subsets.hpp"
#include "ev/parallel_for.hpp"

namespace dw {

namespace {

constexpr int classesPerTask = 1024;

struct Partial {
    GameAnalysis sums;  // bestLinesLow and bestLinesHigh as the moves away from best.lines
    NumberedDeals<CostlyDeal> costly;  // with the class number
};

// What every deal of an analysis shares.
struct Analysis {
    const DrawTables& tables;
    DealValuer valuer;
    const PaySchedule& schedule;
    int costliestCount;
    bool hasChart;
    int lines;  // the machine's: the sums of 64-bit counts go no further

    Analysis(const DrawTables& tables, const PaySchedule& schedule, int costliestCount)
        : tables(tables),
          valuer(tables, schedule),
          schedule(schedule),
          costliestCount(costliestCount),
          hasChart(tables.machine().hasTrainerChart),
          lines(tables.machine().lineCount) {}
    std::int64_t drawWeight(HeldSet held) const {
        return valuer.scale().weight[static_cast<std::size_t>(5 - heldCount(held))];
    }
    // The squares of the pays over a hold's draws, over the draw denominator.
    std::int64_t scaledSquares(const LineCounts& counts, HeldSet held) const {
        std::int64_t squares = 0;
        for (int line = 0; line < schedule.payingLines; ++line) {
            const std::int64_t pay = schedule.pay(line);
            squares += pay * pay * counts[static_cast<std::size_t>(line)];
        }
        return squares * drawWeight(held);
    }
};

void addWeighted(const Analysis& analysis, StrategyTotals& totals, const LineCounts& counts, std::int64_t scaled,
                 HeldSet held, std::int64_t weight) {
    const std::int64_t scale = weight * analysis.drawWeight(held);
    totals.paid += weight * scaled;
    for (int line = 0; line < analysis.lines; ++line) totals.lines[line] += scale * counts[line];
}

void addDeal(const Analysis& analysis, const DealtCards& cards, int weight, std::size_t number, Partial& partial) {
    GameAnalysis& sums = partial.sums;
    const HandSubsets subsets(analysis.tables, cards);

    // The best hold from one pay total per set; the line counts only for the holds that
    // need them.
    const HoldWorths scaled = analysis.valuer.worths(subsets);
    // The first hold of the highest value in ascending HeldSet order...
    HeldSet best = 0;
    std::int64_t bestScaled = scaled[0];
    for (HeldSet held = 1; held < holdCount; ++held) {
        if (scaled[held] > bestScaled) {
            best = held;
            bestScaled = scaled[held];
        }
    }
    const auto countsOf = [&](HeldSet held) { return countHold(analysis.tables, subsets, subsets.placesOf(held)); };
    // The holds of the first one's value, with their final hands; most deals have one. Filled
    // as they are found, never zeroed.
    std::array<HeldSet, holdCount> tiedHolds;
    std::array<LineCounts, holdCount> tiedCounts;
    int tiedCount = 0;
    for (HeldSet held = best; held < holdCount; ++held) {
        if (scaled[held] != bestScaled) continue;
        tiedHolds[tiedCount] = held;
        tiedCounts[tiedCount++] = countsOf(held);
    }
    // The more volatile of them is the best, as betterHold has it.
    int bestTied = 0;
    if (tiedCount > 1) {
        std::int64_t bestSquares = analysis.scaledSquares(tiedCounts[0], tiedHolds[0]);
        for (int i = 1; i < tiedCount; ++i) {
            const std::int64_t squares = analysis.scaledSquares(tiedCounts[i], tiedHolds[i]);
            if (squares > bestSquares) {
                bestTied = i;
                bestSquares = squares;
            }
        }
        best = tiedHolds[bestTied];
    }
    const LineCounts& bestCounts = tiedCounts[bestTied];
    const ChartHold chart = analysis.hasChart ? chartHold(cards) : ChartHold{best, 0};
    const LineCounts chartCounts = chart.held == best ? bestCounts : countsOf(chart.held);

    addWeighted(analysis, sums.best, bestCounts, scaled[best], best, weight);
    addWeighted(analysis, sums.chart, chartCounts, scaled[chart.held], chart.held, weight);

    // The other holds of the same value could take the best one's place: how far would each
    // count move?
    if (tiedCount > 1) {
        std::array<std::int64_t, maxPayLines> lowestMoves{}, highestMoves{};
        const std::int64_t bestScale = analysis.drawWeight(best);
        for (int i = 0; i < tiedCount; ++i) {
            if (i == bestTied) continue;
            const LineCounts& counts = tiedCounts[i];
            const std::int64_t scale = analysis.drawWeight(tiedHolds[i]);
            for (int line = 0; line < analysis.lines; ++line) {
                const std::int64_t move = counts[line] * scale - bestCounts[line] * bestScale;
                lowestMoves[line] = std::min(lowestMoves[line], move);
                highestMoves[line] = std::max(highestMoves[line], move);
            }
        }
        for (int line = 0; line < analysis.lines; ++line) {
            sums.bestLinesLow[line] += weight * lowestMoves[line];
            sums.bestLinesHigh[line] += weight * highestMoves[line];
        }
    }

    sums.deals += weight;
    ++sums.dealClasses;
    if (!analysis.hasChart) return;
    const std::int64_t lost = scaled[best] - scaled[chart.held];
    // A row outside the chart would be the advisor's fault; it is kept apart as row 0.
    RowSummary& row = sums.rows[chart.row >= 1 && chart.row <= chartRowCount ? chart.row : 0];
    row.deals += weight;
    if (lost > 0) {
        row.differing += weight;
        row.lost += weight * lost;
        partial.costly.push_back({{cards, weight, chart.row, chart.held, best, lost}, number});
        if (partial.costly.size() > static_cast<std::size_t>(4 * analysis.costliestCount + 64)) {
            keepDearest(partial.costly, analysis.costliestCount);
        }
    }
}

void addTotals(StrategyTotals& into, const StrategyTotals& part) {
    into.paid += part.paid;
    for (int line = 0; line < maxPayLines; ++line) into.lines[line] += part.lines[line];
}

GameAnalysis merge(const Analysis& analysis, const std::vector<Partial>& partials) {
    GameAnalysis game;
    game.machine = analysis.tables.machine();
    game.schedule = analysis.schedule;
    game.drawDenominator = analysis.valuer.denominator();
    game.hasChart = analysis.hasChart;
    NumberedDeals<CostlyDeal> costly;
    for (const Partial& partial : partials) {
        const GameAnalysis& part = partial.sums;
        game.deals += part.deals;
        game.dealClasses += part.dealClasses;
        addTotals(game.best, part.best);
        addTotals(game.chart, part.chart);
        for (int line = 0; line < maxPayLines; ++line) {
            game.bestLinesLow[line] += part.bestLinesLow[line];
            game.bestLinesHigh[line] += part.bestLinesHigh[line];
        }
        for (int row = 0; row <= chartRowCount; ++row) {
            game.rows[row].deals += part.rows[row].deals;
            game.rows[row].differing += part.rows[row].differing;
            game.rows[row].lost += part.rows[row].lost;
        }
        costly.insert(costly.end(), partial.costly.begin(), partial.costly.end());
    }
    for (int line = 0; line < maxPayLines; ++line) {
        game.bestLinesLow[line] += game.best.lines[line];
        game.bestLinesHigh[line] += game.best.lines[line];
    }
    keepDearest(costly, analysis.costliestCount);
    for (const auto& entry : costly) game.costliest.push_back(entry.first);
    return game;
}

}  // namespace

GameAnalysis analyseGame(const DrawTables& tables, const PaySchedule& schedule, int threads, int costliestCount) {
    const Analysis analysis(tables, schedule, costliestCount);
    const std::vector<DealClass> deals = suitDistinctDeals(tables.machine());
    const int tasks = static_cast<int>((deals.size() + classesPerTask - 1) / classesPerTask);
    std::vector<Partial> partials(static_cast<std::size_t>(tasks));
    parallelFor(threads, tasks, [&](int task) {
        Partial& partial = partials[static_cast<std::size_t>(task)];
        const std::size_t first = static_cast<std::size_t>(task) * classesPerTask;
        const std::size_t last = std::min(deals.size(), first + classesPerTask);
        for (std::size_t n = first; n < last; ++n) {
            addDeal(analysis, deals[n].cards, deals[n].weight, n, partial);
        }
        keepDearest(partial.costly, costliestCount);
    });
    return merge(analysis, partials);
}

GameAnalysis analyseEveryDeal(const DrawTables& tables, const PaySchedule& schedule, ShownOrder order, int threads,
                              int costliestCount) {
    const Analysis analysis(tables, schedule, costliestCount);
    // One task per highest card; within a task the deals come in ascending slot order.
    const int tasks = tables.machine().deckSize() - 4;
    std::vector<Partial> partials(static_cast<std::size_t>(tasks));
    parallelFor(threads, tasks, [&](int task) {
        Partial& partial = partials[static_cast<std::size_t>(task)];
        const int e = 4 + task;
        std::size_t number = choose(e, 5);
        for (int d = 3; d < e; ++d) {
            for (int c = 2; c < d; ++c) {
                for (int b = 1; b < c; ++b) {
                    for (int a = 0; a < b; ++a) {
                        DealtCards cards{a + 1, b + 1, c + 1, d + 1, e + 1};
                        if (order == ShownOrder::Descending) std::reverse(cards.begin(), cards.end());
                        addDeal(analysis, cards, 1, number++, partial);
                    }
                }
            }
        }
        keepDearest(partial.costly, costliestCount);
    });
    return merge(analysis, partials);
}

}  // namespace dw
