#pragma once
// Tables with the learner's record and the drill on: one drill deck serves every test of the
// binary, built from the one value engine, as one serves the whole game.
#include <string>
#include <vector>

#include "learner/drill_deck.hpp"
#include "learner/record_format.hpp"
#include "session/coach_table.hpp"
#include "session/recording.hpp"

namespace dw::test {

inline const DrillDeck& sharedDrillDeck() {
    static DrillDeck deck(sharedEngine());
    deck.waitUntilReady();
    return deck;
}

// As the command line leaves the game with --coach or --drill: the values, and the record
// to be written. The record is read as the game's first start would read it.
inline void switchRecordOn(Game& game, HeadlessPc& pc) {
    game.coach.engine = &sharedEngine();
    game.learner.record.wanted = true;
    game.learner.record.session = "test-session";
    openTheRecord(game, pc.platform());
}

inline void switchDrillOn(Game& game) {
    game.coach.engine = &sharedEngine();
    game.learner.drill.enabled = true;
    game.learner.drill.deck = &sharedDrillDeck();
}

// The lines of one file of the memory record, without their line ends.
inline std::vector<std::string> recordLines(const HeadlessPc& pc, const std::string& file = "game-1.hands") {
    std::vector<std::string> lines;
    const auto found = pc.record.files.find(file);
    if (found == pc.record.files.end()) return lines;
    std::size_t start = 0;
    for (std::size_t end; (end = found->second.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(found->second.substr(start, end - start));
    }
    return lines;
}

inline RecordedHand recordedHandAt(const HeadlessPc& pc, std::size_t line, const std::string& file = "game-1.hands") {
    const std::vector<std::string> lines = recordLines(pc, file);
    if (line >= lines.size()) throw std::out_of_range("no such line in the record");
    const ParsedHand parsed = parseHandLine(lines[line]);
    if (!parsed.hand) throw std::invalid_argument(parsed.error);
    return *parsed.hand;
}

}  // namespace dw::test
