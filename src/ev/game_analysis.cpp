#include "ev/game_analysis.hpp"

#include <algorithm>
#include <cstdint>

#include "ev/chart_hold.hpp"
#include "ev/hand_subsets.hpp"
#include "ev/parallel_for.hpp"

namespace dw {

namespace {

constexpr int classesPerTask = 1024;

struct Partial {
    GameAnalysis sums;  // bestLinesLow and bestLinesHigh as the moves away from best.lines
    std::vector<std::pair<CostlyDeal, std::size_t>> costly;  // with the class number, for a stable order
};

bool dearer(const std::pair<CostlyDeal, std::size_t>& x, const std::pair<CostlyDeal, std::size_t>& y) {
    return x.first.lost != y.first.lost ? x.first.lost > y.first.lost : x.second < y.second;
}

void keepDearest(std::vector<std::pair<CostlyDeal, std::size_t>>& costly, int count) {
    std::sort(costly.begin(), costly.end(), dearer);
    if (costly.size() > static_cast<std::size_t>(count)) costly.resize(static_cast<std::size_t>(count));
}

// What one draw weighs over drawDenominator, by the hold as a PlaceSet.
constexpr std::array<std::int64_t, holdCount> makeDrawWeights() {
    std::array<std::int64_t, holdCount> weights{};
    for (PlaceSet set = 0; set < holdCount; ++set) weights[set] = drawWeight(5 - setShapes.size[set]);
    return weights;
}
constexpr std::array<std::int64_t, holdCount> drawWeightOfHold = makeDrawWeights();

// What every deal of an analysis shares.
struct Machine {
    const DrawTables& tables;
    SetPays pays;
    const PaySchedule& schedule;
    int costliestCount;
};

void addWeighted(StrategyTotals& totals, const LineCounts& counts, std::int64_t scaled, HeldSet held,
                 std::int64_t weight) {
    const std::int64_t scale = weight * drawWeight(5 - heldCount(held));
    totals.paid += weight * scaled;
    for (int line = 0; line < payLineCount; ++line) totals.lines[line] += scale * counts[line];
}

void addDeal(const Machine& machine, const DealtCards& cards, int weight, std::size_t number, Partial& partial) {
    GameAnalysis& sums = partial.sums;
    const HandSubsets subsets(cards);

    // The best hold from one pay total per set; the ten line counts only for the holds that
    // need them.
    std::array<std::int64_t, holdCount> paid;  // by PlaceSet; every one written, none zeroed
    for (PlaceSet set = 0; set < heldAll; ++set) paid[set] = machine.pays[subsets.entry[set]];
    paid[heldAll] = machine.schedule.pay(subsets.wholeHand);
    excludeDiscards(paid);
    std::array<std::int64_t, holdCount> scaled;  // by HeldSet, over drawDenominator
    for (PlaceSet set = 0; set < holdCount; ++set) scaled[subsets.heldOf[set]] = paid[set] * drawWeightOfHold[set];
    // As bestHold: the first hold of the highest value in ascending HeldSet order.
    HeldSet best = 0;
    std::int64_t bestScaled = scaled[0];
    for (HeldSet held = 1; held < holdCount; ++held) {
        if (scaled[held] > bestScaled) {
            best = held;
            bestScaled = scaled[held];
        }
    }
    const ChartHold chart = chartHold(cards);
    const auto countsOf = [&](HeldSet held) { return countHold(machine.tables, subsets, subsets.placesOf(held)); };
    const LineCounts bestCounts = countsOf(best);
    constexpr std::array<std::int64_t, payLineCount> noMoves{};
    std::array<std::int64_t, payLineCount> lowestMoves{}, highestMoves{};
    const LineCounts chartCounts = chart.held == best ? bestCounts : countsOf(chart.held);

    addWeighted(sums.best, bestCounts, scaled[best], best, weight);
    addWeighted(sums.chart, chartCounts, scaled[chart.held], chart.held, weight);

    // Holds of the same value as the best could take its place: how far would each count move?
    // Few deals have such a hold; the others move nothing.
    const std::int64_t bestScale = drawWeight(5 - heldCount(best));
    for (HeldSet held = best + 1; held < holdCount; ++held) {
        if (scaled[held] != scaled[best]) continue;
        const LineCounts counts = held == chart.held ? chartCounts : countsOf(held);
        const std::int64_t scale = drawWeight(5 - heldCount(held));
        for (int line = 0; line < payLineCount; ++line) {
            const std::int64_t move = counts[line] * scale - bestCounts[line] * bestScale;
            lowestMoves[line] = std::min(lowestMoves[line], move);
            highestMoves[line] = std::max(highestMoves[line], move);
        }
    }
    if (lowestMoves != noMoves || highestMoves != noMoves) {
        for (int line = 0; line < payLineCount; ++line) {
            sums.bestLinesLow[line] += weight * lowestMoves[line];
            sums.bestLinesHigh[line] += weight * highestMoves[line];
        }
    }

    const std::int64_t lost = scaled[best] - scaled[chart.held];
    // A row outside the chart would be the advisor's fault; it is kept apart as row 0.
    RowSummary& row = sums.rows[chart.row >= 1 && chart.row <= chartRowCount ? chart.row : 0];
    row.deals += weight;
    if (lost > 0) {
        row.differing += weight;
        row.lost += weight * lost;
        partial.costly.push_back({{cards, weight, chart.row, chart.held, best, lost}, number});
        if (partial.costly.size() > static_cast<std::size_t>(4 * machine.costliestCount + 64)) {
            keepDearest(partial.costly, machine.costliestCount);
        }
    }
    sums.deals += weight;
    ++sums.dealClasses;
}

void addTotals(StrategyTotals& into, const StrategyTotals& part) {
    into.paid += part.paid;
    for (int line = 0; line < payLineCount; ++line) into.lines[line] += part.lines[line];
}

GameAnalysis merge(const PaySchedule& schedule, const std::vector<Partial>& partials, int costliestCount) {
    GameAnalysis game;
    game.schedule = schedule;
    std::vector<std::pair<CostlyDeal, std::size_t>> costly;
    for (const Partial& partial : partials) {
        const GameAnalysis& part = partial.sums;
        game.deals += part.deals;
        game.dealClasses += part.dealClasses;
        addTotals(game.best, part.best);
        addTotals(game.chart, part.chart);
        for (int line = 0; line < payLineCount; ++line) {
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
    for (int line = 0; line < payLineCount; ++line) {
        game.bestLinesLow[line] += game.best.lines[line];
        game.bestLinesHigh[line] += game.best.lines[line];
    }
    keepDearest(costly, costliestCount);
    for (const auto& entry : costly) game.costliest.push_back(entry.first);
    return game;
}

}  // namespace

GameAnalysis analyseGame(const DrawTables& tables, const PaySchedule& schedule, int threads, int costliestCount) {
    const Machine machine{tables, SetPays(tables, schedule), schedule, costliestCount};
    const std::vector<DealClass> deals = suitDistinctDeals();
    const int tasks = static_cast<int>((deals.size() + classesPerTask - 1) / classesPerTask);
    std::vector<Partial> partials(static_cast<std::size_t>(tasks));
    parallelFor(threads, tasks, [&](int task) {
        Partial& partial = partials[static_cast<std::size_t>(task)];
        const std::size_t first = static_cast<std::size_t>(task) * classesPerTask;
        const std::size_t last = std::min(deals.size(), first + classesPerTask);
        for (std::size_t n = first; n < last; ++n) {
            addDeal(machine, deals[n].cards, deals[n].weight, n, partial);
        }
        keepDearest(partial.costly, costliestCount);
    });
    return merge(schedule, partials, costliestCount);
}

GameAnalysis analyseEveryDeal(const DrawTables& tables, const PaySchedule& schedule, ShownOrder order, int threads,
                              int costliestCount) {
    const Machine machine{tables, SetPays(tables, schedule), schedule, costliestCount};
    // One task per highest card; within a task the deals come in ascending slot order.
    const int tasks = deckSize - 4;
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
                        addDeal(machine, cards, 1, number++, partial);
                    }
                }
            }
        }
        keepDearest(partial.costly, costliestCount);
    });
    return merge(schedule, partials, costliestCount);
}

}  // namespace dw
