#pragma once
// The analyzer's answers about whole machines, beside its answers about hands: the list of
// machines (--machines) and the whole-game analysis (--game) as data for other programs.
#include <string>

#include "ev/game_analysis.hpp"
#include "tools/answer_formats.hpp"

namespace dw::tools {

// Every named machine with its pay lines and the return of perfect play, which is worked
// out for each (a few tenths of a second in all). Text: a few lines a machine; tsv: one line
// a machine (shortName, name, family, deck, pays, return, exact); json: one object a line.
std::string machinesList(AnswerFormat format);

// What --game writes in tsv or json. tsv: a line for each return ("return", best or chart,
// paid, denominator, decimal), each pay line ("line", name, key, pay, best, chart) and each
// chart row ("row", number, rule, deals, differing, lost per hand); json: one object.
std::string gameData(const GameAnalysis& game, AnswerFormat format);

}  // namespace dw::tools
