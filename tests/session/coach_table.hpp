#pragma once
// Tables with the coach on: one value engine serves every test of the binary, as one serves
// the whole game, and a table with the coach off beside the same deal shows what the coach
// added and nothing else.
#include <initializer_list>
#include <string>
#include <utility>

#include "coach/value_engine.hpp"
#include "session/play_table.hpp"

namespace dw::test {

inline const ValueEngine& sharedEngine() {
    static const ValueEngine engine;
    return engine;
}

inline void switchCoachOn(Game& game) {
    game.coach.enabled = true;
    game.coach.engine = &sharedEngine();
}

inline bool isCoachRow(int row) { return row == 21 || row == 22 || row == 24 || row == 25; }

// A row of 80 columns that holds these texts at these columns and blanks elsewhere.
inline std::string rowWith(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string row(80, ' ');
    for (const auto& [column, text] : texts) row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return row;
}

}  // namespace dw::test
