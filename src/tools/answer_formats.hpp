#pragma once
// The answers in forms other programs read: tab-separated fields (TSV), or one JSON object a
// line. Their fields and the order of the fields are the program's interface, listed in its
// help and its manual page: a field may be added after the others (before "version", which
// ends every JSON object), never moved, renamed or dropped.
// Cards are written the one way, whatever way they were typed: value A 2-9 T J Q K, suit
// c s d h ("Th" for "10H"), the joker Jk. Every JSON object ends with the version of its format, which goes
// up when a field is added; a JSON Schema of each kind of object is installed with the
// manual pages.
#include <optional>
#include <string>
#include <string_view>

#include "advisor/chart.hpp"
#include "advisor/generated_chart.hpp"
#include "cards/hand_category.hpp"
#include "ev/hand_report.hpp"

namespace dw::tools {

enum class AnswerFormat {
    Text,  // for people: the answer line, the table of holds
    Tsv,
    Json,
};

// The "version" of every JSON object written: 2 added the machine's chart (chartLine, and
// the object of --chart).
inline constexpr int jsonFormatVersion = 2;

// "text", "tsv" or "json".
std::optional<AnswerFormat> parseAnswerFormat(std::string_view name);

// ---- the chart's answer, one line a hand (no line end appended) -----------------------------

// The line of the machine's generated chart that decides a hand, and its words.
struct DecidingLine {
    ChartPick pick;
    std::string_view words;
};

// cards, hold, held, row, category, chartLine, chartLineHold, chartLineWords:
// "Tc Ts Jd Qs Kh\tHDHHH\tTc Jd Qs Kh\t38\tLowPair\t14\tHDHHH\tFour to ..."; the held cards
// are empty for a draw of five.
void appendTsvAnswer(const DealtCards& cards, const Advice& advice, HandCategory category, const DecidingLine& line,
                     std::string& out);

// {"cards": [...], "hold": "HDHHH", "held": [...], "row": 38, "category": "LowPair",
//  "chartLine": {"line": 14, "words": "...", "hold": "HDHHH", "held": [...]}}
void appendJsonAnswer(const DealtCards& cards, const Advice& advice, HandCategory category, const DecidingLine& line,
                      std::string& out);

// ["Tc", "Jd"]: the held cards of the hand, in shown order.
std::string jsonCardList(const DealtCards& cards, HeldSet held);

// ---- a hand that cannot be read --------------------------------------------------------------

// Where it came from: the file named on the command line ("" for the arguments and standard
// input), "line" or "argument", and its number from 1.
struct HandPlace {
    std::string_view file;
    std::string_view unit;
    long number = 0;
};

// {"error": "only 4 cards, a hand has five", "file": "hands.txt", "line": 4, "version": 1}
// (no file for the arguments and standard input), so that a program reading the answers
// finds one object for every hand it wrote.
void appendJsonError(const HandPlace& place, std::string_view problem, std::string& line);

// ---- every hold valued, each line ended -----------------------------------------------------

// One line a hold, best first: cards, hold, held, coins, perCoin, exact, cost, marks, row.
// coins is what the five coins bet return on average and cost what the hold gives up against
// the best, both in coins to six places; perCoin the same per coin bet and exact as a fraction
// in lowest terms; marks "best", "chart" and "yours" where they apply, joined by commas;
// row the chart row that decides the hand, on every line of it (empty on a machine without
// the trainer's chart).
std::string handValuesTsv(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings);

// One object a hand: cards, pays, holds (each with hold, held, coins, perCoin, exact, cost),
// best, chart (hold, row, rule, cost; null on a machine without the trainer's chart), and
// yours (hold, cost) when a hold was given.
std::string handValuesJson(const DealtCards& cards, const HoldCounts& counts, const EvSettings& settings);

}  // namespace dw::tools
