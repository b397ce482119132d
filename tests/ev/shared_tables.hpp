#pragma once
// The tables and the whole-game analyses take a moment to build: every test of the binary
// shares one of each, machine by machine.
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cards/named_machines.hpp"
#include "ev/draw_tables.hpp"
#include "ev/game_analysis.hpp"

namespace dw::test {

inline const DrawTables& sharedTables(const Machine& machine = jacksOrBetter96()) {
    static std::mutex mutex;
    static std::map<const Machine*, std::unique_ptr<DrawTables>> tables;
    const std::lock_guard lock(mutex);
    auto& entry = tables[&machine];
    if (!entry) entry = std::make_unique<DrawTables>(DrawTables::build(machine));
    return *entry;
}

// At the machine's own pays.
inline const GameAnalysis& sharedGame(const Machine& machine = jacksOrBetter96()) {
    static std::mutex mutex;
    static std::map<const Machine*, std::unique_ptr<GameAnalysis>> games;
    const DrawTables& tables = sharedTables(machine);
    const std::lock_guard lock(mutex);
    auto& entry = games[&machine];
    if (!entry) {
        entry = std::make_unique<GameAnalysis>(analyseGame(tables, paysOf(machine)));
    }
    return *entry;
}

// A named machine by its short name; the test fails with the name when there is none.
inline const Machine& machineNamed(std::string_view name) {
    const Machine* machine = findMachine(name);
    if (machine == nullptr) throw std::invalid_argument("no machine " + std::string(name));
    return *machine;
}

}  // namespace dw::test
