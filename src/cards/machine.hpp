#pragma once
// A machine is a family of video poker with a pay table: its pay lines (each a kind of final
// hand, some only for some values, with a name and a pay per coin), listed as the machine
// lists them, highest first; its deck, 52 cards or 53 with the joker; and which cards are
// wild. A final hand lands on the first line it makes; the last line takes every hand that
// pays nothing.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "cards/card.hpp"
#include "cards/final_hand.hpp"

namespace dw {

enum class MachineFamily {
    JacksOrBetter,  // nothing wild; the lowest paying pair is jacks, or tens
    Bonus,          // nothing wild; four of a kind pays by its value and, in some, by the card beside it
    DeucesWild,     // the four 2s are wild; three of a kind is the lowest paying hand
    JokerPoker,     // 53 cards, the joker wild; kings or better is the lowest paying hand
};

enum class WildCards { None, Deuces, Joker };

// Enough for the longest pay table, with the line that pays nothing.
constexpr int maxPayLines = 16;

// Values as a set, bit v - 1 for value v (1 ace .. 13 king).
using ValueSet = std::uint16_t;
constexpr ValueSet anyValue = 0x1FFF;
constexpr ValueSet valuesFrom(int lowest, int highest) {
    ValueSet set = 0;
    for (int value = lowest; value <= highest; ++value) set = static_cast<ValueSet>(set | 1 << (value - 1));
    return set;
}
constexpr ValueSet aces = valuesFrom(1, 1);
constexpr bool holdsValue(ValueSet set, int value) { return value >= 1 && value <= 13 && (set >> (value - 1) & 1) != 0; }

struct MachineLine {
    PokerHand kind = PokerHand::Nothing;
    ValueSet values = anyValue;   // of the four of a kind, or of the pair, that the line pays for
    ValueSet kickers = anyValue;  // of the card beside the four of a kind
    std::string_view name;        // "four aces with a 2, 3 or 4", in lower case
    std::string_view key;         // "FourAcesWith2To4": the line's name in answers that programs read
    int perCoin = 0;              // what the line pays per coin bet, on the machine as published
    // How the game names the line: under the cards once a hand lands on it (13 characters,
    // " 4 OF A KIND "), and on the Game History before its count (at most 11, "4 OF A KIND").
    std::string_view label;
    std::string_view historyName;
};

struct Machine {
    std::string_view name;       // "9/6 jacks or better"
    std::string_view shortName;  // "job96"
    MachineFamily family = MachineFamily::JacksOrBetter;
    WildCards wild = WildCards::None;
    // The trainer's strategy chart is the chart of this machine (9/6 jacks or better), whatever
    // it pays; every other machine is played by the exact values alone.
    bool hasTrainerChart = false;
    int lineCount = 0;
    std::array<MachineLine, maxPayLines> lines{};
    // The line of each final hand, by kind, value and kicker (0 where the hand has none), worked
    // out from the lines once: a final hand is classified in the innermost loops of the analysis.
    std::array<std::array<std::array<std::uint8_t, 14>, 14>, pokerHandCount> lineOfHand{};

    int deckSize() const { return wild == WildCards::Joker ? 53 : 52; }
    int payingLineCount() const { return lineCount - 1; }
    int nothingLine() const { return lineCount - 1; }
    bool isWild(Card card) const {
        return wild == WildCards::Joker ? isJoker(card) : wild == WildCards::Deuces && cardValue(card) == 2;
    }

    int lineOf(const FinalHand& hand) const {
        return lineOfHand[static_cast<std::size_t>(hand.kind)][static_cast<std::size_t>(hand.value)]
                         [static_cast<std::size_t>(hand.kicker)];
    }
    int lineOf(const HandSummary& hand) const { return lineOf(finalHandOf(hand)); }
    // Five different cards of the machine's deck, in any order.
    int lineOfCards(const Card* five) const;
};

// A machine from its lines, highest first; the last must be the line that pays nothing.
Machine makeMachine(std::string_view name, std::string_view shortName, MachineFamily family, WildCards wild,
                    std::initializer_list<MachineLine> lines, bool hasTrainerChart = false);

// The summary of some cards of the machine's deck: the wild cards counted, the others by value
// and suit.
HandSummary summaryOf(const Machine& machine, const Card* cards, int count);

// "jacks or better", "bonus poker family", "deuces wild", "joker poker".
std::string_view familyName(MachineFamily family);
// "none", "deuces", "joker".
std::string_view wildCardsName(WildCards wild);

}  // namespace dw
