#include "help/rules_page.hpp"

#include "cards/named_machines.hpp"
#include "text/word_lines.hpp"

namespace dw {

namespace {

const std::vector<std::string> trainersRules{
    "DEALWISE simulates nonprogressive, nothing wild, no gimmicks,",
    "straight Video Poker with the following payoffs... Low Pair=0,",
    "High Pair=1, Two Pair=2, Three of a Kind=3, Straight=4, Flush",
    "=6, Full House=9, Four of a Kind=25, Straight Flush=50, and",
    "Royal Flush=800. This is the game we recommend playing at the",
    "casinos. On the average, it is the least expensive Video Poker",
    "game with a house advantage of only 0.6%. The strategies that",
    "you learn with this simulation will work with the progressive",
    "Video Poker machines, whose jackpot keeps growing. This",
    "simulation is technically correct in all its responses and",
    "follows its strategy chart for: Royal Flush = 800, Flush = 6,",
    "and Full House = 9.",
};

// "four aces with 2-4" as a pay table writes it: "Four Aces with 2-4".
std::string titled(std::string_view name) {
    std::string text;
    for (const std::string& word : wordLines(name, 1)) {
        if (!text.empty()) text += ' ';
        const bool small = word == "of" || word == "a" || word == "with" || word == "or";
        std::string shown = word;
        if (!small && shown[0] >= 'a' && shown[0] <= 'z') shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
        text += shown;
    }
    return text;
}

std::string_view wildCardsOf(const Machine& machine) {
    switch (machine.wild) {
        case WildCards::Deuces:
            return "the four deuces wild";
        case WildCards::Joker:
            return "53 cards with the joker wild";
        case WildCards::None:
            break;
    }
    return "nothing wild";
}

}  // namespace

bool paysAsTheTrainersMachine(const Machine& machine) {
    const Machine& trainers = jacksOrBetter96();
    if (machine.family != trainers.family || machine.lineCount != trainers.lineCount) return false;
    for (int line = 0; line < machine.lineCount; ++line) {
        const MachineLine& mine = machine.lines[static_cast<std::size_t>(line)];
        const MachineLine& theirs = trainers.lines[static_cast<std::size_t>(line)];
        if (mine.kind != theirs.kind || mine.values != theirs.values || mine.perCoin != theirs.perCoin) return false;
    }
    return true;
}

std::vector<std::string> rulesOf(const Machine& machine) {
    if (paysAsTheTrainersMachine(machine)) return trainersRules;
    std::string text = "DEALWISE simulates nonprogressive, no gimmicks, straight Video Poker on a " +
                       std::string(machine.name) + " machine, " + std::string(wildCardsOf(machine)) +
                       ", with the following payoffs...";
    for (int line = machine.payingLineCount() - 1; line >= 0; --line) {
        const MachineLine& paid = machine.lines[static_cast<std::size_t>(line)];
        text += ' ' + titled(paid.name) + '=' + std::to_string(paid.perCoin) + (line > 0 ? "," : ".");
    }
    text += " Any other hand pays nothing. This simulation judges your holds by a strategy chart made for"
            " this machine from the exact value of every hold; the instructions show it after their own"
            " pages, which teach the chart of 9/6 jacks or better.";
    return wordLines(text, rulesPageWidth);
}

}  // namespace dw
