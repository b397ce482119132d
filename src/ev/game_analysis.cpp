#include "ev/game_analysis.hpp"

#include <algorithm>
#include <cstdint>

#include "ev/chart_hold.hpp"
#include "ev/parallel_for.hpp"

namespace dw {

namespace {

constexpr int classesPerTask = 1024;

struct Partial {
    GameAnalysis sums;
    std::vector<std::pair<CostlyDeal, std::size_t>> costly;  // with the class number, for a stable order
};

bool dearer(const std::pair<CostlyDeal, std::size_t>& x, const std::pair<CostlyDeal, std::size_t>& y) {
    return x.first.lost != y.first.lost ? x.first.lost > y.first.lost : x.second < y.second;
}

void keepDearest(std::vector<std::pair<CostlyDeal, std::size_t>>& costly, int count) {
    std::sort(costly.begin(), costly.end(), dearer);
    if (costly.size() > static_cast<std::size_t>(count)) costly.resize(static_cast<std::size_t>(count));
}

void addWeighted(StrategyTotals& totals, const LineCounts& counts, const HoldValue& value, std::int64_t weight) {
    const std::int64_t scale = weight * drawWeight(value.discards);
    totals.paid += weight * value.scaled();
    for (int line = 0; line < payLineCount; ++line) totals.lines[line] += scale * counts[line];
}

void addDeal(const DrawTables& tables, const PaySchedule& schedule, const DealtCards& cards, int weight,
             std::size_t number, int costliestCount, Partial& partial) {
    GameAnalysis& sums = partial.sums;
    const HoldCounts counts = countHolds(tables, cards);
    const auto values = holdValues(counts, schedule);
    const HeldSet best = bestHold(values);
    const ChartHold chart = chartHold(cards);

    addWeighted(sums.best, counts[best], values[best], weight);
    addWeighted(sums.chart, counts[chart.held], values[chart.held], weight);

    std::array<HeldSet, holdCount> tied{};
    int tiedCount = 0;
    for (int held = 0; held < holdCount; ++held) {
        if (values[held].scaled() == values[best].scaled()) tied[tiedCount++] = held;
    }
    for (int line = 0; line < payLineCount; ++line) {
        std::int64_t low = INT64_MAX, high = INT64_MIN;
        for (int i = 0; i < tiedCount; ++i) {
            const std::int64_t weighted = counts[tied[i]][line] * drawWeight(values[tied[i]].discards);
            low = std::min(low, weighted);
            high = std::max(high, weighted);
        }
        sums.bestLinesLow[line] += weight * low;
        sums.bestLinesHigh[line] += weight * high;
    }

    const std::int64_t lost = values[best].scaled() - values[chart.held].scaled();
    // A row outside the chart would be the advisor's fault; it is kept apart as row 0.
    RowSummary& row = sums.rows[chart.row >= 1 && chart.row <= chartRowCount ? chart.row : 0];
    row.deals += weight;
    if (lost > 0) {
        row.differing += weight;
        row.lost += weight * lost;
        partial.costly.push_back({{cards, weight, chart.row, chart.held, best, lost}, number});
        if (partial.costly.size() > static_cast<std::size_t>(4 * costliestCount + 64)) {
            keepDearest(partial.costly, costliestCount);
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
    keepDearest(costly, costliestCount);
    for (const auto& entry : costly) game.costliest.push_back(entry.first);
    return game;
}

}  // namespace

GameAnalysis analyseGame(const DrawTables& tables, const PaySchedule& schedule, int threads, int costliestCount) {
    const std::vector<DealClass> deals = suitDistinctDeals();
    const int tasks = static_cast<int>((deals.size() + classesPerTask - 1) / classesPerTask);
    std::vector<Partial> partials(static_cast<std::size_t>(tasks));
    parallelFor(threads, tasks, [&](int task) {
        Partial& partial = partials[static_cast<std::size_t>(task)];
        const std::size_t first = static_cast<std::size_t>(task) * classesPerTask;
        const std::size_t last = std::min(deals.size(), first + classesPerTask);
        for (std::size_t n = first; n < last; ++n) {
            addDeal(tables, schedule, deals[n].cards, deals[n].weight, n, costliestCount, partial);
        }
        keepDearest(partial.costly, costliestCount);
    });
    return merge(schedule, partials, costliestCount);
}

GameAnalysis analyseEveryDeal(const DrawTables& tables, const PaySchedule& schedule, ShownOrder order, int threads,
                              int costliestCount) {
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
                        addDeal(tables, schedule, cards, 1, number++, costliestCount, partial);
                    }
                }
            }
        }
        keepDearest(partial.costly, costliestCount);
    });
    return merge(schedule, partials, costliestCount);
}

}  // namespace dw
