#include "charts/deal_table.hpp"

#include <algorithm>
#include <memory>
#include <mutex>

#include "charts/chart_search.hpp"
#include "ev/parallel_for.hpp"
#include "ev/suit_classes.hpp"

namespace dw {

namespace {

constexpr std::size_t classesPerTask = 2048;

std::size_t taskCountOf(std::size_t classes) { return (classes + classesPerTask - 1) / classesPerTask; }

// The kinds of every deal's holds, each once.
std::vector<std::uint64_t> kindsSeen(const MachineDeals& machine, int threads) {
    const std::size_t tasks = taskCountOf(machine.classCount);
    std::vector<std::vector<std::uint64_t>> seen(tasks);
    parallelFor(threads, static_cast<int>(tasks), [&](int task) {
        std::vector<std::uint64_t>& keys = seen[static_cast<std::size_t>(task)];
        ValuedClass deal;
        const std::size_t first = static_cast<std::size_t>(task) * classesPerTask;
        const std::size_t last = std::min(machine.classCount, first + classesPerTask);
        for (std::size_t n = first; n < last; ++n) {
            machine.fill(n, deal);
            const HandHolds holds(machine.rules, deal.cards);
            for (int held = 0; held < holdCount; ++held) keys.push_back(kindKey(holds.kindOf(held)));
            if (keys.size() > 1 << 16) {
                std::sort(keys.begin(), keys.end());
                keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            }
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    });
    std::vector<std::uint64_t> all;
    for (const auto& keys : seen) all.insert(all.end(), keys.begin(), keys.end());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

ChartVocabulary vocabularyOf(const KindRules& rules, std::vector<std::uint64_t> keys) {
    ChartVocabulary vocabulary;
    vocabulary.rules = rules;
    vocabulary.kindKeys = std::move(keys);
    for (const std::uint64_t key : vocabulary.kindKeys) {
        for (const KindCondition& c : widerConditions(rules, kindOfKey(key))) {
            if (std::find(vocabulary.conditions.begin(), vocabulary.conditions.end(), c) == vocabulary.conditions.end()) {
                vocabulary.conditions.push_back(c);
            }
        }
    }
    // Conditions that hold for the same kinds are one line in other words: the simplest is kept.
    std::vector<std::vector<bool>> members;
    std::vector<KindCondition> distinct;
    for (const KindCondition& c : vocabulary.conditions) {
        std::vector<bool> holds;
        for (const std::uint64_t key : vocabulary.kindKeys) holds.push_back(conditionHolds(c, kindOfKey(key)));
        const auto same = std::find(members.begin(), members.end(), holds);
        if (same == members.end()) {
            members.push_back(std::move(holds));
            distinct.push_back(c);
            continue;
        }
        KindCondition& kept = distinct[static_cast<std::size_t>(same - members.begin())];
        if (conditionComplexity(c, rules) < conditionComplexity(kept, rules)) kept = c;
    }
    vocabulary.conditions = std::move(distinct);
    vocabulary.conditionsOfKind.resize(vocabulary.kindKeys.size());
    for (std::size_t k = 0; k < vocabulary.kindKeys.size(); ++k) {
        for (std::size_t c = 0; c < members.size(); ++c) {
            if (members[c][k]) vocabulary.conditionsOfKind[k].push_back(static_cast<std::uint16_t>(c));
        }
    }
    KindCondition drawFive;
    drawFive.family = KindFamily::DrawFive;
    vocabulary.drawFive = static_cast<int>(std::find(vocabulary.conditions.begin(), vocabulary.conditions.end(), drawFive) -
                                           vocabulary.conditions.begin());
    return vocabulary;
}

struct TaskEntries {
    std::vector<std::uint32_t> count;  // by class of the task
    std::vector<std::uint16_t> line;
    std::vector<std::int64_t> value;
    std::vector<std::uint8_t> held;
    std::int64_t ambiguous = 0;
};

}  // namespace

int ChartVocabulary::kindIndex(std::uint64_t key) const {
    const auto at = std::lower_bound(kindKeys.begin(), kindKeys.end(), key);
    return at != kindKeys.end() && *at == key ? static_cast<int>(at - kindKeys.begin()) : -1;
}

MachineDeals jacksOrBetterDeals(const DrawTables& tables, const PaySchedule& schedule) {
    auto classes = std::make_shared<const std::vector<DealClass>>(suitDistinctDeals());
    MachineDeals machine;
    std::array<int, 15> pairPay{};
    std::array<std::array<int, 15>, 15> quadPay{};
    for (int rank = 2; rank <= 14; ++rank) {
        pairPay[rank] = rank >= 11 ? schedule.pay(PayLine::HighPair) : 0;
        for (int kicker = 2; kicker <= 14; ++kicker) quadPay[rank][kicker] = schedule.pay(PayLine::FourOfAKind);
    }
    machine.rules = kindRulesFromPays(pairPay, quadPay);
    machine.pays.assign(schedule.perCoin.begin(), schedule.perCoin.begin() + schedule.payingLines);
    machine.name = schedule == defaultPaySchedule() ? "9/6 jacks or better"
                                                    : "jacks or better paying " + payScheduleText(schedule);
    machine.classCount = classes->size();
    for (const DealClass& deal : *classes) machine.deals += deal.weight;
    machine.denominator = drawDenominator;
    machine.fill = [classes, &tables, schedule](std::size_t n, ValuedClass& out) {
        const DealClass& deal = (*classes)[n];
        out.cards = deal.cards;
        out.weight = deal.weight;
        const auto values = holdValues(countHolds(tables, deal.cards), schedule);
        for (int held = 0; held < holdCount; ++held) out.value[held] = values[held].scaled();
    };
    return machine;
}

DealTable buildDealTable(const MachineDeals& machine, int threads) {
    DealTable table;
    table.vocabulary = vocabularyOf(machine.rules, kindsSeen(machine, threads));
    table.deals = machine.deals;
    table.denominator = machine.denominator;
    const ChartVocabulary& vocabulary = table.vocabulary;
    const std::size_t conditionCount = vocabulary.conditions.size();

    const std::size_t tasks = taskCountOf(machine.classCount);
    std::vector<TaskEntries> parts(tasks);
    table.cards.resize(machine.classCount);
    table.weight.resize(machine.classCount);
    table.best.resize(machine.classCount);
    parallelFor(threads, static_cast<int>(tasks), [&](int task) {
        TaskEntries& part = parts[static_cast<std::size_t>(task)];
        // For each condition, the hold it picks so far in this deal: the highest, and among
        // holds of one height the lower value, so that a pick the rule cannot make is seen.
        std::vector<std::uint32_t> stamp(conditionCount, 0);
        std::vector<std::uint32_t> height(conditionCount);
        std::vector<std::int64_t> value(conditionCount);
        std::vector<std::uint8_t> pick(conditionCount);
        std::vector<std::uint8_t> tied(conditionCount);
        std::vector<std::uint16_t> touched;
        ValuedClass deal;
        const std::size_t first = static_cast<std::size_t>(task) * classesPerTask;
        const std::size_t last = std::min(machine.classCount, first + classesPerTask);
        for (std::size_t n = first; n < last; ++n) {
            machine.fill(n, deal);
            const auto mark = static_cast<std::uint32_t>(n + 1);
            touched.clear();
            std::int64_t best = deal.value[0];
            const HandHolds holds(machine.rules, deal.cards);
            for (int held = 0; held < holdCount; ++held) {
                best = std::max(best, deal.value[held]);
                const int kind = vocabulary.kindIndex(kindKey(holds.kindOf(held)));
                const std::uint32_t h = holds.height(held);
                for (const std::uint16_t c : vocabulary.conditionsOfKind[static_cast<std::size_t>(kind)]) {
                    if (stamp[c] != mark) {
                        stamp[c] = mark;
                        touched.push_back(c);
                        height[c] = h;
                        value[c] = deal.value[held];
                        pick[c] = static_cast<std::uint8_t>(held);
                        tied[c] = 0;
                    } else if (h > height[c]) {
                        height[c] = h;
                        value[c] = deal.value[held];
                        pick[c] = static_cast<std::uint8_t>(held);
                        tied[c] = 0;
                    } else if (h == height[c] && deal.value[held] != value[c]) {
                        tied[c] = 1;
                        if (deal.value[held] < value[c]) {
                            value[c] = deal.value[held];
                            pick[c] = static_cast<std::uint8_t>(held);
                        }
                    }
                }
            }
            std::sort(touched.begin(), touched.end());
            for (const std::uint16_t c : touched) {
                part.line.push_back(c);
                part.value.push_back(value[c]);
                part.held.push_back(static_cast<std::uint8_t>(pick[c] | (tied[c] != 0 ? 0x80 : 0)));
                if (tied[c] != 0) part.ambiguous += deal.weight;
            }
            part.count.push_back(static_cast<std::uint32_t>(touched.size()));
            table.cards[n] = deal.cards;
            table.weight[n] = deal.weight;
            table.best[n] = best;
        }
    });
    std::size_t entries = 0;
    for (const TaskEntries& part : parts) entries += part.line.size();
    table.line.reserve(entries);
    table.value.reserve(entries);
    table.held.reserve(entries);
    table.start.reserve(machine.classCount + 1);
    table.start.push_back(0);
    for (const TaskEntries& part : parts) {
        table.line.insert(table.line.end(), part.line.begin(), part.line.end());
        table.value.insert(table.value.end(), part.value.begin(), part.value.end());
        table.held.insert(table.held.end(), part.held.begin(), part.held.end());
        for (const std::uint32_t count : part.count) table.start.push_back(table.start.back() + count);
        table.ambiguous += part.ambiguous;
    }
    return table;
}

}  // namespace dw
