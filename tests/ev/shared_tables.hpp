#pragma once
// The tables and the default-table game analysis take a moment to build: every test of the
// binary shares one of each.
#include "ev/draw_tables.hpp"
#include "ev/game_analysis.hpp"

namespace dw::test {

inline const DrawTables& sharedTables() {
    static const DrawTables tables = DrawTables::build();
    return tables;
}

inline const GameAnalysis& sharedGame() {
    static const GameAnalysis game = analyseGame(sharedTables(), defaultPaySchedule());
    return game;
}

}  // namespace dw::test
