#pragma once
// Every deal of a machine as a chart sees it: for each line a chart could list, the hold the
// line would pick on the deal and what that hold is worth. A chart's return is then a sum
// over the deal classes of the value of the first listed line each class holds.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "advisor/hold_kind.hpp"
#include "advisor/kind_condition.hpp"
#include "ev/hold_values.hpp"

namespace dw {

// One class of deals that differ only by a renaming of the suits, with what each hold is
// worth over one common denominator (the same for every class of the machine).
struct ValuedClass {
    DealtCards cards{};
    int weight = 0;
    std::array<std::int64_t, holdCount> value{};
};

// The deal classes of a machine; fill(n, out) writes class n, from several threads at once.
struct MachineDeals {
    std::string name;              // "9/6 jacks or better", or what pays it has
    std::vector<int> pays;         // per coin, by pay line from the highest
    KindRules rules;
    std::size_t classCount = 0;
    std::int64_t deals = 0;        // the weights' sum
    std::int64_t denominator = 0;  // of every value
    std::function<void(std::size_t, ValuedClass&)> fill;
};

// Jacks or better on the pay schedule, from the draw tables.
MachineDeals jacksOrBetterDeals(const DrawTables& tables, const PaySchedule& schedule);

// The lines a chart may list: every condition that holds for some hold of some deal.
struct ChartVocabulary {
    KindRules rules;
    std::vector<std::uint64_t> kindKeys;           // every kind seen, ascending
    std::vector<KindCondition> conditions;         // the lines a chart may list
    std::vector<std::vector<std::uint16_t>> conditionsOfKind;  // by the kind's place in kindKeys
    int drawFive = 0;                              // the condition of drawing five, in every deal

    int kindIndex(std::uint64_t key) const;  // -1 for a kind never seen
};

struct DealTable {
    ChartVocabulary vocabulary;
    std::int64_t deals = 0;
    std::int64_t denominator = 0;
    std::vector<DealtCards> cards;        // by class
    std::vector<int> weight;              // by class
    std::vector<std::int64_t> best;       // by class: the best hold's value
    std::vector<std::uint32_t> start;     // class c's entries: start[c] .. start[c + 1] - 1
    std::vector<std::uint16_t> line;      // by entry: a condition
    std::vector<std::int64_t> value;      // by entry: the value of the hold it picks
    std::vector<std::uint8_t> held;       // by entry: the hold it picks
    std::int64_t ambiguous = 0;           // deals where a line's pick cannot tell two holds of different value apart

    std::size_t classCount() const { return weight.size(); }
};

DealTable buildDealTable(const MachineDeals& machine, int threads = 0);

}  // namespace dw
