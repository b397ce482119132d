#include "cards/machine.hpp"

namespace dw {

namespace {

// Whether a final hand of this kind, value and kicker lands on the line.
bool makesLine(const MachineLine& line, PokerHand kind, int value, int kicker) {
    if (line.kind == PokerHand::Nothing) return true;
    if (line.kind != kind) return false;
    if (line.values != anyValue && !holdsValue(line.values, value)) return false;
    return line.kickers == anyValue || holdsValue(line.kickers, kicker);
}

// The first of the machine's lines that a final hand of this kind, value and kicker makes.
std::uint8_t firstLineMade(const Machine& machine, PokerHand kind, int value, int kicker) {
    int line = 0;
    while (line < machine.nothingLine() && !makesLine(machine.lines[static_cast<std::size_t>(line)], kind, value, kicker)) {
        ++line;
    }
    return static_cast<std::uint8_t>(line);
}

}  // namespace

Machine makeMachine(std::string_view name, std::string_view shortName, MachineFamily family, WildCards wild,
                    std::initializer_list<MachineLine> lines, bool hasTrainerChart) {
    Machine machine;
    machine.name = name;
    machine.shortName = shortName;
    machine.family = family;
    machine.wild = wild;
    machine.hasTrainerChart = hasTrainerChart;
    for (const MachineLine& line : lines) machine.lines[static_cast<std::size_t>(machine.lineCount++)] = line;
    for (int kind = 0; kind < pokerHandCount; ++kind) {
        const PokerHand hand = static_cast<PokerHand>(kind);
        // Only the lines of a four of a kind or of a pair ask about values; a hand of any other
        // kind lands on the same line whatever they are.
        const bool byValues = hand == PokerHand::FourOfAKind || hand == PokerHand::Pair;
        auto& lineOf = machine.lineOfHand[static_cast<std::size_t>(kind)];
        for (int value = 0; value <= 13; ++value) {
            for (int kicker = 0; kicker <= 13; ++kicker) {
                lineOf[static_cast<std::size_t>(value)][static_cast<std::size_t>(kicker)] =
                    byValues || (value == 0 && kicker == 0) ? firstLineMade(machine, hand, value, kicker) : lineOf[0][0];
            }
        }
    }
    return machine;
}

HandSummary summaryOf(const Machine& machine, const Card* cards, int count) {
    using namespace handsummary;
    HandSummary hand;
    int suit = 0;
    for (int i = 0; i < count; ++i) {
        const Card card = cards[i];
        if (machine.isWild(card)) {
            ++hand.wilds;
            continue;
        }
        hand.counts += countUnit(cardValue(card));
        hand.values |= valueBit(cardValue(card));
        if (suit == 0) suit = cardSuit(card);
        hand.oneSuit = hand.oneSuit && cardSuit(card) == suit;
    }
    return hand;
}

int Machine::lineOfCards(const Card* five) const { return lineOf(summaryOf(*this, five, 5)); }

std::string_view familyName(MachineFamily family) {
    switch (family) {
        case MachineFamily::JacksOrBetter:
            return "jacks or better";
        case MachineFamily::Bonus:
            return "bonus poker family";
        case MachineFamily::DeucesWild:
            return "deuces wild";
        case MachineFamily::JokerPoker:
            return "joker poker";
    }
    return "";
}

std::string_view wildCardsName(WildCards wild) {
    switch (wild) {
        case WildCards::None:
            return "none";
        case WildCards::Deuces:
            return "deuces";
        case WildCards::Joker:
            return "joker";
    }
    return "";
}

}  // namespace dw
